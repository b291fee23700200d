// Saves the profile file given as argument over and over, switching the profile in use
// between 1 and 2, until it is killed. Prints one line once the first save is done.
#include "xmlinterface.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    xmlInterface xml;
    for (int round = 0;; ++round) {
        xml.writeProfileIndex(argv[1], round % 2 + 1);
        if (round == 0) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}
