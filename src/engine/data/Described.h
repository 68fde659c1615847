#pragma once

// All that a header needs in order to declare `static void Describe(Schema<T>& schema)`.
// The file that defines it includes Schema.h.
namespace quendrel {

class DataNode;
struct Reader;
struct TypeInfo;

template <class T>
class Schema;

template <class T>
const TypeInfo& TypeOf();

}  // namespace quendrel
