// Descriptors 0, 1 and 2 that the program was started without (`bourse >&-`)
// would go to the next files it opens, which would then take the messages
// meant for standard output and error.
#pragma once

namespace pc {

// Opens /dev/null on each of 0, 1 and 2 that is closed. First thing in every
// entry point, before anything opens a file. Without /dev/null the program
// cannot keep its files apart from its messages: it ends with EXIT_FATAL.
void GuardStandardDescriptors();

}  // namespace pc
