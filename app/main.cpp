/*
 * Hands argc and argv to start-up and returns its exit code.
 */
#include "app/ui/startup.h"

int main(int argc, char **argv)
{
    return niv::ProgramaPrincipal(argc, argv);
}
