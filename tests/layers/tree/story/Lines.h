#pragma once
#include "../content/GameData.h"
#include "story/Texts.h"
