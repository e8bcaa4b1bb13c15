#pragma once
// The print layouts every printing window fills its print sheet with: plain functions over a
// grid, callable without a window.
#include "output/PrintExtraTime.h"
#include "output/PrintInputs.h"
#include "output/PrintLineup.h"
#include "output/PrintResults.h"
#include "output/PrintRoster.h"
#include "output/PrintRosterHeadings.h"
#include "output/PrintSheet.h"
#include "output/PrintSubstitutes.h"
#include "output/PrintTopFlop.h"
