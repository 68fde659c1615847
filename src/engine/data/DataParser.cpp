/*
 * Turns the first document of a YAML text into a tree of nodes. A scalar or null is finished at
 * once, while a list or map stays on the `_open` stack until its end event. Each finished node
 * goes to the innermost open container, or becomes the result when none is open. A running count
 * of nodes measures what each anchor stands for, so that aliases can be charged at full size.
 */
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <optional>
#include <sstream>

#include "engine/data/DataError.h"
#include "engine/data/DataNodeContent.h"

namespace quendrel {

/// Builds nodes straight from the parser's events. An alias shares its anchor's node, so none can form a loop.
class DataParser final : public YAML::EventHandler {
public:
    explicit DataParser(const std::string& fileName) : _file(std::make_shared<const std::string>(fileName)) {}

    DataNode Result() const { return _result ? *_result : DataNode(std::make_shared<Content>(Content{{}, _file, 1})); }

private:
    using Content = DataNode::Content;
    using Kind = Content::Kind;
    using Mark = YAML::Mark;
    using Anchor = YAML::anchor_t;
    using Style = YAML::EmitterStyle::value;

    static constexpr std::size_t kDeepest = 100;
    /// An alias counts for all that it stands for: aliases of aliases multiply.
    static constexpr std::size_t kMostNodes = 200'000;

    struct Unfinished {
        Content content;
        Anchor anchor;
        // The count when this node began; `Finish` subtracts it to get the size of the whole
        // subtree.
        std::size_t nodesBefore;
    };

    struct Anchored {
        DataNode node;
        std::size_t nodeCount;
    };

    void OnDocumentStart(const Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const Mark& mark, Anchor anchor) override { Finish({At(mark, Kind::Null), anchor, _nodeCount}); }
    void OnScalar(const Mark& mark, const std::string&, Anchor anchor, const std::string& text) override {
        Content content = At(mark, Kind::Scalar);
        content.text = text;
        Finish({std::move(content), anchor, _nodeCount});
    }
    // An anchored list of three scalars counts 4 nodes, so a list of ten aliases to it counts 10 *
    // 4 + 1 = 41, though the nodes themselves are shared.
    void OnAlias(const Mark& mark, Anchor anchor) override {
        const auto found = _anchors.find(anchor);
        // `Finish` stores an anchor only once its node is complete, so an alias inside that node
        // finds nothing here.
        if (found == _anchors.end()) throw DataError(*_file, mark.line + 1, "an alias may not stand inside its anchor");
        _nodeCount += found->second.nodeCount;
        if (_nodeCount > kMostNodes) throw DataError(*_file, mark.line + 1, "expected aliases that stand for less");
        Add(found->second.node);
    }
    void OnSequenceStart(const Mark& mark, const std::string&, Anchor anchor, Style) override {
        Open(At(mark, Kind::List), anchor);
    }
    void OnMapStart(const Mark& mark, const std::string&, Anchor anchor, Style) override {
        Open(At(mark, Kind::Map), anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    // A mark counts lines from 0, messages from 1.
    Content At(const Mark& mark, Kind kind) const { return {kind, _file, mark.line + 1}; }

    void Open(Content content, Anchor anchor) {
        if (_open.size() == kDeepest) throw DataError(*_file, content.line, "nested too deeply");
        _open.push_back({std::move(content), anchor, _nodeCount});
    }

    void Close() {
        // The container must leave the stack before `Finish` runs, since `Add` takes the top of
        // the stack for the parent.
        Unfinished last = std::move(_open.back());
        _open.pop_back();
        if (last.content.kind == Kind::Map) PairUp(last.content);
        Finish(std::move(last));
    }

    // Keys and values arrive by turns in `items`: `{a: 1, b: 2}` comes as a, 1, b, 2 and becomes
    // the entries (a, 1) and (b, 2). The exchange leaves `items` empty, so a finished map has
    // entries alone. A repeated key fails at the later of the two.
    static void PairUp(Content& map) {
        const std::vector<DataNode> items = std::exchange(map.items, {});
        for (std::size_t index = 0; index + 1 < items.size(); index += 2) {
            const std::string& key = items[index].Text();
            for (const DataEntry& earlier : map.entries) {
                if (earlier.key.Text() == key) items[index].Fail("'" + key + "' is given twice");
            }
            map.entries.push_back({items[index], items[index + 1]});
        }
    }

    void Finish(Unfinished last) {
        const DataNode node(std::make_shared<Content>(std::move(last.content)));
        // Counts the node itself after its contents: a scalar begun at 5 gives 6 - 5 = 1.
        const std::size_t nodeCount = ++_nodeCount - last.nodesBefore;
        if (last.anchor != YAML::NullAnchor) _anchors.insert_or_assign(last.anchor, Anchored{node, nodeCount});
        Add(node);
    }

    void Add(const DataNode& node) {
        if (_open.empty()) {
            _result = node;
        } else {
            _open.back().content.items.push_back(node);
        }
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Unfinished> _open;
    std::map<Anchor, Anchored> _anchors;
    std::size_t _nodeCount = 0;
    std::optional<DataNode> _result;
};

DataNode DataNode::Parse(const std::string& yaml, const std::string& fileName) {
    std::istringstream stream(yaml);
    DataParser parser(fileName);
    try {
        YAML::Parser(stream).HandleNextDocument(parser);
    } catch (const YAML::Exception& error) {
        throw DataError(fileName, error.mark.line + 1, "expected valid YAML: " + error.msg);
    }
    return parser.Result();
}

}  // namespace quendrel
