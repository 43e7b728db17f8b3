#include "battle/Spawner.h"
#include "engine/Scene.h"
#include "app/Options.h"
