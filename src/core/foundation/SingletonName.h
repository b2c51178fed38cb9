#pragma once
// The bare class name of a type ("EventDispatcher" for EventDispatcher, "Async" for zq::Async),
// which names the object a singleton makes for itself.
#include <string>
#include <typeinfo>

std::string SingletonTypeName(const std::type_info& type);
