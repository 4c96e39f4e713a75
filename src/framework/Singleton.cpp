#include "framework/Singleton.h"
