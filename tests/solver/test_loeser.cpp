#include <gtest/gtest.h>

#include "Loeser.h"
