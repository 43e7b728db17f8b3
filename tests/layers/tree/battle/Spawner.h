#pragma once
#include "content/Templates.h"
#include "engine/Scene.h"
