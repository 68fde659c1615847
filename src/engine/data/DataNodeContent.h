/*
 * Holds what the copies of one `DataNode` share: its kind, its place in the file and its value.
 */
#pragma once

#include "engine/data/DataNode.h"

namespace quendrel {

struct DataNode::Content {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text{};
    std::vector<DataNode> items{};
    std::vector<DataEntry> entries{};
};

}  // namespace quendrel
