// A plain value: what stores keep, JSON carries and modules exchange. Reading never fails: a missing member is null,
// and a getter gives its fallback for a value it can't convert, so `reply["user"]["coins"].asInt()` is safe on any
// reply.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Scope.h"

namespace platform {

class Value {
 public:
  using List = std::vector<Value>;
  using Map = std::map<std::string, Value, std::less<>>;
  using Function = std::function<Value(const List& arguments)>;

  enum class Kind { Null, Bool, Number, Text, List, Map, Callback };

  Value();
  Value(std::nullptr_t) : Value() {}
  Value(bool flag);
  Value(double number);
  template <class T>
  requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) Value(T number) : Value(static_cast<double>(number)) {}
  Value(std::string text);
  Value(std::string_view text);
  Value(const char* text);
  Value(List list);
  Value(Map map);
  /// Any other pointer would quietly turn into a bool.
  Value(const void*) = delete;

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(Value) noexcept;
  ~Value();

  /// A function that others may keep as long as they like: once `owner` is gone, calling it does nothing.
  [[nodiscard]] static Value callback(Scope& owner, Function function);

  /// From a scalar, or from vectors and arrays of scalars nested to any depth.
  template <class T>
  [[nodiscard]] static Value from(const T& source);
  /// The way back: a bool, number, enum, string, or nested vectors of those.
  template <class T>
  [[nodiscard]] T as() const;

  [[nodiscard]] Kind kind() const { return static_cast<Kind>(data_.index()); }
  [[nodiscard]] bool isNull() const { return kind() == Kind::Null; }
  [[nodiscard]] bool isBool() const { return kind() == Kind::Bool; }
  [[nodiscard]] bool isNumber() const { return kind() == Kind::Number; }
  [[nodiscard]] bool isText() const { return kind() == Kind::Text; }
  [[nodiscard]] bool isList() const { return kind() == Kind::List; }
  [[nodiscard]] bool isMap() const { return kind() == Kind::Map; }
  [[nodiscard]] bool isCallback() const { return kind() == Kind::Callback; }

  /// Bools, numbers and texts convert into each other where that has a meaning: "12", 12.7 and 12 are all the int 12.
  [[nodiscard]] bool asBool(bool fallback = false) const;
  [[nodiscard]] int asInt(int fallback = 0) const;
  [[nodiscard]] double asNumber(double fallback = 0) const;
  [[nodiscard]] std::string asText(std::string_view fallback = {}) const;
  /// Empty for a value of another kind.
  [[nodiscard]] const List& asList() const;
  [[nodiscard]] const Map& asMap() const;

  /// The number of elements or members.
  [[nodiscard]] std::size_t size() const;
  [[nodiscard]] bool has(std::string_view key) const;
  /// Null when there is no such element or member.
  [[nodiscard]] const Value& operator[](std::size_t index) const;
  [[nodiscard]] const Value& operator[](std::string_view key) const;

  /// These first turn a value of another kind into an empty map or list.
  void set(std::string_view key, Value value);
  void append(Value value);
  void remove(std::string_view key);

  /// Calls a callback. Anything else, and a callback whose owner is gone, gives null.
  Value call(const List& arguments = {}) const;

  /// Callbacks equal nothing.
  [[nodiscard]] bool operator==(const Value& other) const;

 private:
  struct Callback {
    Handle function;
    bool operator==(const Callback&) const { return false; }
  };

  std::variant<std::monostate, bool, double, std::string, List, Map, Callback> data_;
};

/// Writes it as JSON.
std::ostream& operator<<(std::ostream& stream, const Value& value);

template <class T>
Value Value::from(const T& source) {
  if constexpr (std::is_convertible_v<T, Value>) {
    return source;
  } else {
    List list;
    list.reserve(source.size());
    for (const auto& element : source) list.push_back(from<typename T::value_type>(element));
    return list;
  }
}

template <class T>
T Value::as() const {
  if constexpr (std::is_same_v<T, Value>) {
    return *this;
  } else if constexpr (std::is_same_v<T, bool>) {
    return asBool();
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return static_cast<T>(asInt());
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(asNumber());
  } else if constexpr (std::is_same_v<T, std::string>) {
    return asText();
  } else {
    T elements;
    for (const Value& element : asList()) elements.push_back(element.as<typename T::value_type>());
    return elements;
  }
}

}  // namespace platform
