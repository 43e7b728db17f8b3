#pragma once
#include <vector>
#include "field/Grid.h"
