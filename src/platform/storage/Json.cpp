#include "platform/storage/Json.h"

#include "platform/core/Errors.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace engine
{

using Json = nlohmann::ordered_json;

namespace
{
std::string_view TypeName(const Json& value)
{
    switch (value.type())
    {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        return "a number";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::object:
        return "an object";
    default:
        return "an unknown value";
    }
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Writer

struct JsonWriter::State
{
    Json root;
    // The containers being filled, innermost last. Only the innermost one grows, so the
    // pointers to its ancestors stay valid.
    std::vector<Json*> open;
    std::string key;

    Json& Slot()
    {
        if (open.empty())
            return root;
        Json& container = *open.back();
        if (container.is_object())
            return container[key];
        container.push_back(nullptr);
        return container.back();
    }
};

JsonWriter::JsonWriter() : m_State(std::make_unique<State>()) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::Key(std::string_view key)
{
    m_State->key.assign(key);
}

void JsonWriter::PutNull()
{
    m_State->Slot() = nullptr;
}

void JsonWriter::PutBool(bool value)
{
    m_State->Slot() = value;
}

void JsonWriter::PutInt(int value)
{
    m_State->Slot() = value;
}

void JsonWriter::PutDouble(double value)
{
    if (!std::isfinite(value))
        throw FormatError(
            fmt::format("JSON key '{}': cannot write a number that is not finite", m_State->key));
    m_State->Slot() = value;
}

void JsonWriter::PutFloat(float value)
{
    if (!std::isfinite(value))
        throw FormatError(
            fmt::format("JSON key '{}': cannot write a number that is not finite", m_State->key));
    // The shortest text that reads back as the same float, so 0.1f is written as 0.1.
    m_State->Slot() = std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

void JsonWriter::PutString(const std::string& value)
{
    m_State->Slot() = value;
}

void JsonWriter::BeginObject()
{
    Json& slot = m_State->Slot();
    slot = Json::object();
    m_State->open.push_back(&slot);
}

void JsonWriter::BeginArray()
{
    Json& slot = m_State->Slot();
    slot = Json::array();
    m_State->open.push_back(&slot);
}

void JsonWriter::End()
{
    m_State->open.pop_back();
}

std::string JsonWriter::Text(JsonStyle style) const
{
    const int indent = style == JsonStyle::Indented ? 2 : -1;
    // Invalid UTF-8 in a string is replaced rather than failing the whole text.
    return m_State->root.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// ---------------------------------------------------------------------------------------------
// Reader

struct JsonReader::State
{
    struct Level
    {
        const Json* node;
        std::string path;
    };

    Json document;
    std::vector<Level> open;
    const Json* current = nullptr;
    std::string path;

    [[noreturn]] void WrongType(std::string_view expected) const
    {
        if (path.empty())
            throw FormatError(fmt::format("JSON text holds {}, not {}", TypeName(*current), expected));
        throw FormatError(fmt::format("JSON key '{}' holds {}, not {}", path, TypeName(*current), expected));
    }
};

JsonReader::JsonReader(std::string_view text) : m_State(std::make_unique<State>())
{
    try
    {
        m_State->document = Json::parse(text.begin(), text.end());
    }
    catch (const Json::exception& e) // malformed, or a number beyond a double's range
    {
        throw FormatError(fmt::format("Not JSON text: {}", e.what()));
    }
    m_State->current = &m_State->document;
}

JsonReader::~JsonReader() = default;

bool JsonReader::Select(std::string_view key)
{
    State& s = *m_State;
    if (s.open.empty())
        return false; // no object entered yet: nothing to select from
    const State::Level& level = s.open.back();
    const auto found = level.node->find(std::string(key));
    if (found == level.node->end())
        return false;
    s.current = &*found;
    s.path = level.path.empty() ? std::string(key) : fmt::format("{}.{}", level.path, key);
    return true;
}

std::vector<std::string> JsonReader::Keys() const
{
    std::vector<std::string> keys;
    if (m_State->open.empty())
        return keys;
    for (const auto& item : m_State->open.back().node->items())
        keys.push_back(item.key());
    return keys;
}

void JsonReader::SelectElement(std::size_t index)
{
    State& s = *m_State;
    const State::Level& level = s.open.back();
    s.current = &(*level.node)[index];
    s.path = fmt::format("{}[{}]", level.path, index);
}

bool JsonReader::IsNull() const
{
    return m_State->current->is_null();
}

bool JsonReader::GetBool() const
{
    const Json& value = *m_State->current;
    if (!value.is_boolean())
        m_State->WrongType("a bool");
    return value.get<bool>();
}

int JsonReader::GetInt() const
{
    const Json& value = *m_State->current;
    if (value.is_number_unsigned())
    {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            m_State->WrongType("an int (it is out of range)");
        return static_cast<int>(number);
    }
    if (!value.is_number_integer())
        m_State->WrongType("an integer");
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        m_State->WrongType("an int (it is out of range)");
    return static_cast<int>(number);
}

double JsonReader::GetDouble() const
{
    const Json& value = *m_State->current;
    if (!value.is_number())
        m_State->WrongType("a number");
    return value.get<double>();
}

float JsonReader::GetFloat() const
{
    const double number = GetDouble();
    if (std::fabs(number) > std::numeric_limits<float>::max())
        m_State->WrongType("a float (it is out of range)");
    return static_cast<float>(number);
}

std::string JsonReader::GetString() const
{
    const Json& value = *m_State->current;
    if (!value.is_string())
        m_State->WrongType("a string");
    return value.get<std::string>();
}

void JsonReader::EnterObject()
{
    State& s = *m_State;
    if (!s.current->is_object())
        s.WrongType("an object");
    s.open.push_back({s.current, s.path});
}

std::size_t JsonReader::EnterArray()
{
    State& s = *m_State;
    if (!s.current->is_array())
        s.WrongType("a list");
    s.open.push_back({s.current, s.path});
    return s.current->size();
}

void JsonReader::Leave()
{
    m_State->open.pop_back();
}

} // namespace engine
