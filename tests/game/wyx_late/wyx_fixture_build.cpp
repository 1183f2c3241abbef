// The WYX battle's test fixture, built into this executable too.
#include "tests/game/wyx/wyx_fixture.cpp"
