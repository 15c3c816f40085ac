/*
 * Keeps a module class's static members as callbacks under their names, for the host to read,
 * write and call.
 */
#include "platform/native/ModuleInterface.h"

#include "platform/core/Error.h"

namespace platform {
namespace {

template <class Members>
auto& member(Members& members, std::string_view name) {
  const auto found = members.find(name);
  if (found == members.end()) throw Error(std::string(name), "the module's class has no such member");
  return found->second;
}

}  // namespace

void ModuleClass::addField(std::string name, std::function<Value()> read, std::function<void(const Value&)> write) {
  // A name added again replaces the earlier field.
  fields_[std::move(name)] = {std::move(read), std::move(write)};
}

void ModuleClass::addFunction(std::string name, Value::Function function) {
  functions_[std::move(name)] = std::move(function);
}

// Fields and functions are looked up separately, so a true answer doesn't tell whether `get` or
// `call` will find the name.
bool ModuleClass::has(std::string_view name) const { return fields_.contains(name) || functions_.contains(name); }

// Runs the callback each time, so the host sees the current value.
Value ModuleClass::get(std::string_view field) const { return member(fields_, field).read(); }

void ModuleClass::set(std::string_view field, const Value& value) { member(fields_, field).write(value); }

Value ModuleClass::call(std::string_view function, const Value::List& arguments) {
  return member(functions_, function)(arguments);
}

}  // namespace platform
