// The three desktop sizes every screen must work at, and the names their parameterised cases
// take ("640x480").
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/win/win_types.h"

namespace test_sizes {

inline const win::Size kDesktopSizes[] = {{640, 480}, {800, 600}, {1024, 768}};

inline std::string SizeName(const win::Size& s) {
  return std::to_string(s.cx) + "x" + std::to_string(s.cy);
}

struct SizeParamName {
  std::string operator()(const ::testing::TestParamInfo<win::Size>& info) const {
    return SizeName(info.param);
  }
};

}  // namespace test_sizes
