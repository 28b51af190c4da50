#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine
{

class JsonWriter;

/// A record names its fields once, in the order in which they are written:
///
///     template <class M> void Map(M& m) { m.Field("cash", cash); m.Field("equipment", equipment); }
///
/// The same `Map` serves writing (`JsonWriter`) and reading (`JsonReader`). A field may be a bool,
/// int, enum (as its int), double, float, string, another record, a `std::vector` of any of these,
/// or a `std::optional` of any of these (unset is written as null, and null reads as unset).
template <class T>
concept JsonMemberRecord = requires(T& record, JsonWriter& writer)
{
    record.Map(writer);
};

/// A record whose fields are named by a free function `JsonMap(mapper, record)`, found by
/// argument-dependent look-up; for records that have a field called `Map`.
template <class T>
concept JsonFreeRecord = requires(T& record, JsonWriter& writer)
{
    JsonMap(writer, record);
};

template <class T>
concept JsonRecord = JsonMemberRecord<T> || JsonFreeRecord<T>;

enum class JsonStyle
{
    Compact,
    Indented
};

namespace detail
{
template <class T>
struct IsOptional : std::false_type
{
};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type
{
};
template <class T>
struct IsVector : std::false_type
{
};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type
{
};
} // namespace detail

/// Builds JSON text from records; members come out in the order of the `Field` calls.
class JsonWriter
{
public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    template <class T>
    void Field(std::string_view key, const T& value)
    {
        Key(key);
        Value(value);
    }

    template <class T>
    void Value(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            PutBool(value);
        else if constexpr (std::is_same_v<T, int>)
            PutInt(value);
        else if constexpr (std::is_enum_v<T>)
        {
            static_assert(std::is_same_v<std::underlying_type_t<T>, int>, "enums are stored as int");
            PutInt(static_cast<int>(value));
        }
        else if constexpr (std::is_same_v<T, double>)
            PutDouble(value);
        else if constexpr (std::is_same_v<T, float>)
            PutFloat(value);
        else if constexpr (std::is_same_v<T, std::string>)
            PutString(value);
        else if constexpr (detail::IsOptional<T>::value)
        {
            if (value)
                Value(*value);
            else
                PutNull();
        }
        else if constexpr (detail::IsVector<T>::value)
        {
            BeginArray();
            for (const auto& element : value)
                Value(element);
            End();
        }
        else
        {
            static_assert(JsonRecord<T>, "a JSON field must be a value, a list, an optional or a record");
            BeginObject();
            // Map is shared with the reader and so not const; the writer only reads the fields.
            if constexpr (JsonMemberRecord<T>)
                const_cast<T&>(value).Map(*this);
            else
                JsonMap(*this, const_cast<T&>(value));
            End();
        }
    }

    /// The text of everything written so far (one value: the first record or list written).
    std::string Text(JsonStyle style) const;

    // The building blocks of Value; records use Field only.
    void Key(std::string_view key);
    void PutNull();
    void PutBool(bool value);
    void PutInt(int value);
    void PutDouble(double value);
    void PutFloat(float value);
    void PutString(const std::string& value);
    void BeginObject();
    void BeginArray();
    void End();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

/// Reads JSON text into records. A key that is missing keeps the field's current value, keys
/// that the record does not name are ignored, and a value of the wrong type raises FormatError
/// naming the key's path (for example "weapons[3].Owned").
class JsonReader
{
public:
    /// Parses the text; text that is not JSON raises FormatError.
    explicit JsonReader(std::string_view text);
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    template <class T>
    void Field(std::string_view key, T& value)
    {
        if (Select(key))
            Value(value);
    }

    template <class T>
    void Value(T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            value = GetBool();
        else if constexpr (std::is_same_v<T, int>)
            value = GetInt();
        else if constexpr (std::is_enum_v<T>)
        {
            static_assert(std::is_same_v<std::underlying_type_t<T>, int>, "enums are stored as int");
            value = static_cast<T>(GetInt());
        }
        else if constexpr (std::is_same_v<T, double>)
            value = GetDouble();
        else if constexpr (std::is_same_v<T, float>)
            value = GetFloat();
        else if constexpr (std::is_same_v<T, std::string>)
            value = IsNull() ? std::string() : GetString();
        else if constexpr (detail::IsOptional<T>::value)
        {
            if (IsNull())
                value.reset();
            else
            {
                if (!value)
                    value.emplace();
                Value(*value);
            }
        }
        else if constexpr (detail::IsVector<T>::value)
        {
            // An unset list (null) reads as an empty one: older files hold nulls where lists go.
            if (IsNull())
            {
                value.clear();
                return;
            }
            const std::size_t count = EnterArray();
            value.clear();
            value.reserve(count);
            for (std::size_t i = 0; i < count; ++i)
            {
                SelectElement(i);
                typename T::value_type element{};
                Value(element);
                value.push_back(std::move(element));
            }
            Leave();
        }
        else
        {
            static_assert(JsonRecord<T>, "a JSON field must be a value, a list, an optional or a record");
            // An unset record (null) reads as a fresh one, which the profile's migration repairs.
            if (IsNull())
            {
                value = T{};
                return;
            }
            EnterObject();
            if constexpr (JsonMemberRecord<T>)
                value.Map(*this);
            else
                JsonMap(*this, value);
            Leave();
        }
    }

    // The building blocks of Value; records use Field only.
    bool Select(std::string_view key);
    void SelectElement(std::size_t index);
    bool IsNull() const;
    bool GetBool() const;
    int GetInt() const;
    double GetDouble() const;
    float GetFloat() const;
    std::string GetString() const;
    void EnterObject();
    std::size_t EnterArray();
    void Leave();
    /// The keys of the object entered last, in the order of the text (for content checks that name an
    /// unknown key); empty before any object is entered.
    std::vector<std::string> Keys() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

template <JsonRecord R>
std::string ToJson(const R& record, JsonStyle style = JsonStyle::Compact)
{
    JsonWriter writer;
    writer.Value(record);
    return writer.Text(style);
}

/// Maps the text onto `record`; fields whose keys are missing keep their values.
template <JsonRecord R>
void FromJson(std::string_view text, R& record)
{
    JsonReader reader(text);
    reader.Value(record);
}

template <JsonRecord R>
R FromJson(std::string_view text)
{
    R record{};
    FromJson(text, record);
    return record;
}

} // namespace engine
