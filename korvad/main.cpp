/*
 * Starts the program by handing programMain the application type and korvad::Main as callback.
 */
#include "korvad/korvad_app.h"
#include "korvad/startup.h"
#include "participation/program_main.h"

int main(int argc, char **argv)
{
    return participation::programMain<korvad::KorvadApp>(
        argc, argv, [](korvad::KorvadApp &p) { return korvad::Main(p); });
}
