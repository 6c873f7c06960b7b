#include "TexasFixture.h"
