/*
 * Holds one of seven kinds of data in a variant and converts between them on reading. The getters
 * try the kinds they can convert and otherwise give the fallback, while lookups go through
 * asList() and asMap(), which stand in an empty container for any other kind. That is why chained
 * lookups need no checks. kind() is the index of the variant's alternative, so the enum and the
 * variant must list the kinds in the same order.
 */
#include "platform/core/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace platform {
namespace {

// One shared empty object for each type, alive until the program exits, so that a getter can
// return a reference even when it found nothing.
template <class T>
const T& nothing() {
  static const T empty;
  return empty;
}

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : data_(flag) {}
Value::Value(double number) : data_(number) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(List list) : data_(std::in_place_type<List>, std::move(list)) {}
Value::Value(Map map) : data_(std::in_place_type<Map>, std::move(map)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Taken by value, so that `value = value["member"]` copies the member before its parent goes.
Value& Value::operator=(Value other) noexcept {
  data_ = std::move(other.data_);
  return *this;
}

Value Value::callback(Scope& owner, Function function) {
  Value value;
  // The function itself is left with the owner's Scope; the value holds only a handle, which
  // call() must lock each time.
  value.data_ = Callback{owner.keep(std::move(function))};
  return value;
}

bool Value::asBool(bool fallback) const {
  if (const auto* flag = std::get_if<bool>(&data_)) return *flag;
  if (const auto* text = std::get_if<std::string>(&data_)) {
    // Only these exact words count. Other text is read as a number, so "0" is false and "12" true,
    // while "yes" gives the fallback.
    if (*text == "true" || *text == "false") return *text == "true";
  }
  return asNumber(fallback ? 1 : 0) != 0;
}

int Value::asInt(int fallback) const {
  using Limits = std::numeric_limits<int>;
  const double number = asNumber(fallback);
  // NaN would pass through clamp(), and casting it to int is undefined. Numbers too large are held
  // at the limit: 1e12 gives 2147483647, where parseInt() would give none.
  return std::isnan(number) ? fallback : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

double Value::asNumber(double fallback) const {
  if (const auto* number = std::get_if<double>(&data_)) return *number;
  if (const auto* flag = std::get_if<bool>(&data_)) return *flag ? 1 : 0;
  if (const auto* text = std::get_if<std::string>(&data_)) return parseNumber(*text).value_or(fallback);
  return fallback;
}

std::string Value::asText(std::string_view fallback) const {
  if (const auto* text = std::get_if<std::string>(&data_)) return *text;
  if (const auto* number = std::get_if<double>(&data_)) return numberToText(*number);
  if (const auto* flag = std::get_if<bool>(&data_)) return *flag ? "true" : "false";
  return std::string(fallback);
}

const Value::List& Value::asList() const { return isList() ? std::get<List>(data_) : nothing<List>(); }

const Value::Map& Value::asMap() const { return isMap() ? std::get<Map>(data_) : nothing<Map>(); }

// Neither a list nor a map has size 0, and that includes text.
std::size_t Value::size() const { return isList() ? asList().size() : asMap().size(); }

bool Value::has(std::string_view key) const { return asMap().contains(key); }

const Value& Value::operator[](std::size_t index) const {
  return index < asList().size() ? asList()[index] : nothing<Value>();
}

const Value& Value::operator[](std::string_view key) const {
  const auto found = asMap().find(key);
  // A missing member and one that holds null look the same here; has() tells them apart.
  return found != asMap().end() ? found->second : nothing<Value>();
}

void Value::set(std::string_view key, Value value) {
  // Whatever the value held before is lost: setting "a" on the number 5 leaves a map with "a"
  // alone.
  if (!isMap()) data_.emplace<Map>();
  std::get<Map>(data_).insert_or_assign(std::string(key), std::move(value));
}

void Value::append(Value value) {
  if (!isList()) data_.emplace<List>();
  // `value` is already a copy of its own, so `list.append(list[0])` works even when the vector
  // moves its elements to grow.
  std::get<List>(data_).push_back(std::move(value));
}

void Value::remove(std::string_view key) {
  if (!isMap()) data_.emplace<Map>();
  std::get<Map>(data_).erase(std::string(key));
}

Value Value::call(const List& arguments) const {
  const auto function = isCallback() ? std::get<Callback>(data_).function.lock<Function>() : nullptr;
  return function ? (*function)(arguments) : Value();
}

// The kinds must match first: the number 1 equals neither "1" nor true. A list or map with a
// callback inside differs even from itself.
bool Value::operator==(const Value& other) const { return data_ == other.data_; }

std::ostream& operator<<(std::ostream& stream, const Value& value) { return stream << toJson(value); }

}  // namespace platform
