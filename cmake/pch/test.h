// Precompiled for the test programs: the window set and GoogleTest/GoogleMock.
#pragma once

#include "cmake/pch/gui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
