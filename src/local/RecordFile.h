#pragma once

#include <string>

#include "platform/base/Log.h"
#include "platform/base/Record.h"
#include "platform/system/Files.h"

namespace local {

// The record in a stand-in's own file. A missing file gives the defaults; so does a damaged one, which is set aside.
template <Record T>
T ReadRecordFile(const std::string& path) {
    try {
        return FromJsonText<T>(Files::Read(path).value_or("{}"));
    } catch (const JsonError&) {
        Log::Error("A damaged file was moved to {0}", Files::SetAside(path));
        return {};
    }
}

}  // namespace local
