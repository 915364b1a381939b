#include "core/Singleton.h"

std::string TypeName(const std::type_info& type) {
    // A class of the global namespace is encoded as the length of its name, then the name.
    const std::string encoded = type.name();
    return encoded.substr(encoded.find_first_not_of("0123456789"));
}
