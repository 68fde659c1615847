#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace quendrel {

struct DataEntry;

/// One value of a data file, which knows where it was written. Immutable, and cheap to copy.
/// Asking it for something that it is not throws a `DataError` with that place.
class DataNode {
public:
    static DataNode Parse(const std::string& yaml, const std::string& fileName);

    /// A list or a map that reports this node's place.
    DataNode WithItems(std::vector<DataNode> items) const;
    DataNode WithEntries(std::vector<DataEntry> entries) const;

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    /// A null counts as an empty list and as an empty map.
    const std::string& Text() const;
    const std::vector<DataNode>& Items() const;
    const std::vector<DataEntry>& Entries() const;
    const DataNode* Find(std::string_view key) const;

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(std::string& value) const;
    void Read(Vec2& value) const;
    void Read(Vec3& value) const;
    void Read(Vec4& value) const;
    void Read(Int2& value) const;
    void Read(Quat& value) const;   ///< From Euler angles.
    void Read(Color& value) const;  ///< From "#rrggbb", "#rrggbbaa", or three or four numbers.

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    /// The index of this node's text among `choices`.
    std::size_t Choice(std::span<const std::string_view> choices) const;

    [[noreturn]] void Fail(const std::string& problem) const;
    [[noreturn]] void Expected(std::string_view what) const;

    /// The same for all copies of one node.
    const void* Identity() const { return _content.get(); }

private:
    struct Content;
    friend class DataParser;

    explicit DataNode(std::shared_ptr<const Content> content) : _content(std::move(content)) {}

    template <class Vector>
    void ReadVector(Vector& value) const;

    std::shared_ptr<const Content> _content;
};

struct DataEntry {
    DataNode key;
    DataNode value;
};

}  // namespace quendrel
