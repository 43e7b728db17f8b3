#include "story/Texts.h"

#include "../content/GameData.h"
