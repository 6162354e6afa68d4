/* The whole API of zqxml. */
#pragma once

#include "zqxml/messages.h"
