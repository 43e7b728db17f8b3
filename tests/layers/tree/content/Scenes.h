#pragma once
#include "app/Options.h"
#include "battle/Spawner.h"
#include "engine/Scene.h"
