// Saves the profile file given as argument over and over, switching the profile in use
// between 1 and 2, until it is killed; every other round saves through a batch of two
// edits. Prints one line once the first save is done.
#include "xmlinterface.h"
#include "xmlsavebatch.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    xmlInterface xml;
    for (int round = 0;; ++round) {
        if (round % 4 < 2) {
            xml.writeProfileIndex(argv[1], round % 2 + 1);
        } else {
            XmlSaveBatch action;
            xml.writeProfileIndex(argv[1], 3);
            xml.writeProfileIndex(argv[1], round % 2 + 1);
        }
        if (round == 0) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}
