/*
 * Ends the program through a replaceable handler held in a function-local static.
 */
#include "core/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace core {

namespace {

ProgramEndHandler& handler()
{
    static ProgramEndHandler h;
    return h;
}

} // namespace

void setProgramEndHandler(ProgramEndHandler h)
{
    handler() = std::move(h);
}

void endProgram()
{
    if (handler()) {
        handler()();
        return;
    }
    // _Exit runs no atexit handlers and flushes no streams, so output is flushed first.
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace core
