// Built against one library with PROBE_HEADER set to a header's name: it builds only when that
// library may include the header.
#include PROBE_HEADER

int probe() {
    return 1;
}
