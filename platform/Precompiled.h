// Only speeds up the build. Every file still includes what it uses.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <ocidl.h>
#include <ole2.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
