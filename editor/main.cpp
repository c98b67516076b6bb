#include "editor/views/vistrel_main.h"

int main(int argc, char** argv) {
    return vistrel::VistrelMain(argc, argv);
}
