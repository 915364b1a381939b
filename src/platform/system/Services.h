#pragma once

#include <memory>
#include <typeindex>

// The outside services, each found by its interface. Only the application decides what stands behind them.
namespace Services {

void Store(std::type_index interface, std::shared_ptr<void> service);
void* Lookup(std::type_index interface);
// Destroys the services, the newest first.
void Clear();

template <class Interface>
void Provide(std::shared_ptr<Interface> service) {
    Store(typeid(Interface), std::move(service));
}

// Throws when nothing has been provided.
template <class Interface>
Interface& Get() {
    return *static_cast<Interface*>(Lookup(typeid(Interface)));
}

}  // namespace Services
