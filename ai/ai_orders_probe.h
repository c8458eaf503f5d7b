// What the tests read of ai/ai_orders that the game itself never asks for.
#pragma once

#include "ai/ai_orders.h"

const AiOrder* GetAiOrderQueue();
