/*
 * Gives typed access to one parsed value and turns a mismatch into a DataError with its file and
 * line. The Read overloads convert text or lists; the vector ones read item by item, so a bad
 * number is reported at its own line. Expected and Fail throw, and the code after a failed check
 * relies on that. Nodes point to shared content, and WithItems and WithEntries make new content
 * rather than change it.
 */
#include "engine/data/DataNode.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/data/DataError.h"
#include "engine/data/DataNodeContent.h"

namespace quendrel {
namespace {

/// Far beyond anything a scene needs, and small enough that no product of a few overflows.
constexpr float kLargestNumber = 1e6f;

// Accepts only text that is a number from end to end: "12px" stops at the p and fails, though
// `value` already holds 12 by then. Leading spaces, a leading plus and numbers out of range fail
// as well.
template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

DataNode DataNode::WithItems(std::vector<DataNode> items) const {
    // Keeps the place of the original, so errors about the new list still point into the data
    // file.
    return DataNode(
        std::make_shared<Content>(Content{Content::Kind::List, _content->file, _content->line, {}, std::move(items)}));
}

DataNode DataNode::WithEntries(std::vector<DataEntry> entries) const {
    return DataNode(std::make_shared<Content>(
        Content{Content::Kind::Map, _content->file, _content->line, {}, {}, std::move(entries)}));
}

bool DataNode::IsNull() const { return _content->kind == Content::Kind::Null; }
bool DataNode::IsScalar() const { return _content->kind == Content::Kind::Scalar; }
bool DataNode::IsList() const { return _content->kind == Content::Kind::List; }
bool DataNode::IsMap() const { return _content->kind == Content::Kind::Map; }

const std::string& DataNode::Text() const {
    if (!IsScalar()) Expected("a text");
    return _content->text;
}

const std::vector<DataNode>& DataNode::Items() const {
    // A null passes too, so a key left blank can stand for an empty list.
    if (!IsList() && !IsNull()) Expected("a list");
    return _content->items;
}

const std::vector<DataEntry>& DataNode::Entries() const {
    if (!IsMap() && !IsNull()) Expected("a map of names and values");
    return _content->entries;
}

const DataNode* DataNode::Find(std::string_view key) const {
    for (const DataEntry& entry : Entries()) {
        if (entry.key.Text() == key) return &entry.value;
    }
    return nullptr;
}

void DataNode::Read(bool& value) const {
    if (_content->text != "true" && _content->text != "false") Expected("true or false");
    value = _content->text == "true";
}

void DataNode::Read(int& value) const {
    if (!ParseWhole(_content->text, value)) Expected("a whole number");
}

void DataNode::Read(float& value) const {
    // from_chars accepts "nan", which would slip through the comparison below; "inf" is caught
    // there.
    if (!ParseWhole(_content->text, value) || std::isnan(value)) Expected("a number");
    if (std::abs(value) > kLargestNumber) Expected("a number of at most a million");
}

void DataNode::Read(std::string& value) const { value = Text(); }

template <class Vector>
void DataNode::ReadVector(Vector& value) const {
    if (std::ssize(_content->items) != Vector::length()) {
        Expected(fmt::format("a list of {} numbers", Vector::length()));
    }
    for (int axis = 0; const DataNode& item : _content->items) item.Read(value[axis++]);
}

void DataNode::Read(Vec2& value) const { ReadVector(value); }
void DataNode::Read(Vec3& value) const { ReadVector(value); }
void DataNode::Read(Vec4& value) const { ReadVector(value); }
void DataNode::Read(Int2& value) const { ReadVector(value); }
void DataNode::Read(Quat& value) const { value = FromEuler(As<Vec3>()); }

void DataNode::Read(Color& value) const {
    if (IsList()) {
        // Three numbers mean an opaque colour; with any other count than four the reading of a
        // Vec4 fails.
        const Vec4 channels = Items().size() == 3 ? Vec4(As<Vec3>(), 1.0f) : As<Vec4>();
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    // "#ffcc80" gains "ff" and becomes "#ffcc80ff", so a colour without alpha is opaque.
    const std::string text = _content->text + (_content->text.size() == 7 ? "ff" : "");
    unsigned bits = 0;
    if (text.size() != 9 || text[0] != '#' || !ParseWhole(std::string_view(text).substr(1), bits, 16)) {
        Expected("a colour such as \"#ffcc80\"");
    }
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xffU) / 255.0f; };
    // For "#ffcc80ff" red is 255 / 255 = 1, green 204 / 255 = 0.8, blue about 0.5 and alpha 1.
    value = {channel(24), channel(16), channel(8), channel(0)};
}

std::size_t DataNode::Choice(std::span<const std::string_view> choices) const {
    std::string listed;
    for (std::size_t index = 0; index < choices.size(); ++index) {
        // An empty entry cannot be chosen, yet it keeps its index: with "a", "" and "b" as
        // choices, the text "b" gives 2.
        if (choices[index].empty()) continue;
        if (choices[index] == _content->text) return index;
        listed += fmt::format("{}{}", listed.empty() ? "" : ", ", choices[index]);
    }
    Expected("one of " + listed);
}

void DataNode::Fail(const std::string& problem) const { throw DataError(*_content->file, _content->line, problem); }

void DataNode::Expected(std::string_view what) const {
    // The text abc read as an int ends in: expected a whole number, found 'abc'.
    const std::string found = IsScalar() ? "'" + _content->text + "'"
                              : IsList() ? fmt::format("a list of {}", _content->items.size())
                              : IsMap()  ? "a map"
                                         : "nothing";
    Fail(fmt::format("expected {}, found {}", what, found));
}

}  // namespace quendrel
