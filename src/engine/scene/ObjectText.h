#pragma once

#include <vector>

#include "engine/data/DataFiles.h"

namespace quendrel {

/// Writes out the `include` and `template` shorthands of scene files, leaving plain trees of objects.
class ObjectText {
public:
    explicit ObjectText(DataFiles& files) : _files(files) {}

    std::vector<DataNode> ExpandList(const DataNode& objects);
    DataNode Expand(const DataNode& object);

private:
    /// One name, or a list in which each template changes those before it.
    DataNode ExpandTemplates(const DataNode& names);

    /// Runs `expand` one level further down, and refuses files that take each other in for ever.
    template <class Step>
    auto Descend(const DataNode& blamed, Step expand);

    DataFiles& _files;
    int _depth = 0;
    int _objectCount = 0;
};

}  // namespace quendrel
