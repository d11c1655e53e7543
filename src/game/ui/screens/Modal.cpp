/*
 * Lets routines wait, frame by frame, until no modal object is active.
 */
#include "game/ui/screens/Modal.h"

const Registered<Modal> registered;

Routine Modal::UntilNoneIsOpen() {
    while (openCount > 0) co_await NextFrame();
}

Routine Modal::UntilTheHomeScreenIsFree() {
    co_await Seconds(2);
    co_await UntilNoneIsOpen();
}
