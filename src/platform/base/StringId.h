#pragma once

// The number of a row of the string table. The names in `Str` are generated from assets/strings/.
enum class StringId : int {};
