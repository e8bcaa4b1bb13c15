#pragma once
// The level of a command lives with the league file's transactions, so that the windows of
// every layer can hold one.
#include "db/core/LivelloComando.h"
