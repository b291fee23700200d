// Macro file: macro entries and their steps.
#include "xmlinterface.h"

#include "xmlfile.h"
#include "xmlrecordio.h"

#include <cstring>
#include <vector>

namespace {

// The steps of a macro that have an attribute equal to mark, in document order.
std::vector<TiXmlElement *> stepsMarked(TiXmlElement *macro, const char *mark)
{
    std::vector<TiXmlElement *> steps;
    if (!macro || !mark)
        return steps;
    // Any attribute value may match, not only an attribute named mark. A step is collected at most
    // once, however many of its attributes match.
    for (TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement()) {
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            if (std::strcmp(a->Value(), mark) == 0) {
                steps.push_back(e);
                break;
            }
        }
    }
    return steps;
}

// The first (second == 0) or the second step having an attribute equal to mark.
TiXmlElement *markedStep(TiXmlElement *macro, const char *mark, bool second)
{
    const std::vector<TiXmlElement *> steps = stepsMarked(macro, mark);
    // second selects position 1. Too few matches gives null, for example second true with only one
    // marked step.
    const std::size_t wanted = second ? 1 : 0;
    return steps.size() > wanted ? steps[wanted] : nullptr;
}

const TiXmlAttribute *attributeNamed(const TiXmlElement *element, const char *name)
{
    for (const TiXmlAttribute *a = element ? element->FirstAttribute() : nullptr; a;
         a = a->Next()) {
        if (std::strcmp(a->Name(), name) == 0)
            return a;
    }
    return nullptr;
}

TiXmlElement *previousElement(TiXmlElement *element)
{
    // This walks back past text and comment nodes to the nearest earlier element, and returns null
    // for the first element.
    for (TiXmlNode *n = element->PreviousSibling(); n; n = n->PreviousSibling()) {
        if (TiXmlElement *e = n->ToElement())
            return e;
    }
    return nullptr;
}

} // namespace

void xmlInterface::addMacroEntry(const char *path, const char *index, const char *name)
{
    xmlwalk::edit(path, xmlwalk::root(), [&](TiXmlElement *root) {
        // This always appends, so an existing macro with the same index stays and duplicates can
        // arise.
        auto *macro = new TiXmlElement("macro");
        xmlattr::setText(macro, "index", index);
        xmlattr::setText(macro, "name", name);
        root->LinkEndChild(macro);
    });
}

void xmlInterface::addMacroSteps(
    const char *path, const QList<MacroInfo> &steps, const char *key, const char *)
{
    xmlwalk::edit(path, xmlwalk::root(), [&](TiXmlElement *root) {
        TiXmlElement *macro = xmlfind::byKey(root, key);
        // Steps are appended in list order after any steps the macro already has.
        if (macro) {
            for (const MacroInfo &step : steps)
                xmlrecordio::appendItem(macro, step);
        }
        return macro != nullptr;
    });
}

void xmlInterface::readMacroSteps(
    const char *path, const char *key, const char *, QList<MacroInfo> &steps)
{
    // A key with no matching macro leaves steps untouched.
    if (XmlRootChild macro = findRootElement(path, key))
        xmlrecordio::readChildren(macro.element(), steps);
}

void xmlInterface::readMacroEntry(const char *path, const char *key, MacroEntry *entry)
{
    // A null entry or key returns without touching entry.
    if (!entry || !key)
        return;
    const std::shared_ptr<const TiXmlDocument> document = XmlDocumentCache::load(path);
    const TiXmlElement *root = document ? document->RootElement() : nullptr;
    if (!root)
        return;
    // The matching attribute gives the index and the one after it the name. A macro whose
    // index is the key wins over an earlier entry that has the key in another attribute.
    const TiXmlAttribute *match = attributeNamed(xmlfind::byIndex(root, key), "index");
    // The fallback runs in document order and takes the first attribute of any root child whose
    // value equals key. For example, key "Copy" can match a name attribute.
    for (const TiXmlElement *e = root->FirstChildElement(); e && !match;
         e = e->NextSiblingElement()) {
        for (const TiXmlAttribute *a = e->FirstAttribute(); a && !match; a = a->Next()) {
            if (std::strcmp(a->Value(), key) == 0)
                match = a;
        }
    }
    if (!match)
        return;
    // With index="4" name="Copy" and key "4", entry gets 4 and "Copy". A match on an element's
    // last attribute gives an empty name.
    entry->index = xmltext::readNumber(match->Value());
    xmltext::copyField(entry->name, match->Next() ? match->Next()->Value() : "");
}

void xmlInterface::removeMacroSteps(
    const char *path, const char *key, const char *, const char *mark)
{
    xmlwalk::edit(path, xmlwalk::root(), [&](TiXmlElement *root) {
        TiXmlElement *macro = xmlfind::byKey(root, key);
        // A null or empty mark removes nothing, instead of matching steps that have no mark.
        if (!macro || !mark || !*mark)
            return;
        for (TiXmlElement *e = macro->FirstChildElement(); e;) {
            // next is read before removal because RemoveChild deletes e.
            TiXmlElement *next = e->NextSiblingElement();
            const char *stepMark = e->Attribute("mark");
            // Only the attribute named mark is compared here, unlike the any-attribute match used
            // by updateMacroStep and moveMacroStep.
            if (stepMark && std::strcmp(stepMark, mark) == 0)
                macro->RemoveChild(e);
            e = next;
        }
    });
}

void xmlInterface::updateMacroStep(const char *path, const char *key, const char *,
    const char *mark, int second, const MacroInfo &step)
{
    xmlwalk::edit(path, xmlwalk::root(), [&](TiXmlElement *root) {
        // Only second == 1 selects the second match; any other value selects the first.
        TiXmlElement *target = markedStep(xmlfind::byKey(root, key), mark, second == 1);
        if (target) {
            // Only these four fields are rewritten. The step's other attributes, its mark
            // included, stay as they were.
            xmlattr::setText(target, "delay", step.delay);
            xmlattr::setText(target, "type", step.type);
            xmlattr::setText(target, "keyCode", step.keyCode);
            xmlattr::setText(target, "codeName", step.codeName);
        }
        return target != nullptr;
    });
}

void xmlInterface::moveMacroStep(
    const char *path, const char *key, const char *mark, int direction, int second)
{
    xmlwalk::edit(path, xmlwalk::root(), [&](TiXmlElement *root) {
        TiXmlElement *macro = xmlfind::byKey(root, key);
        // Any nonzero second selects the second match here. So 2 picks the second step, where
        // updateMacroStep would pick the first.
        TiXmlElement *target = markedStep(macro, mark, second != 0);
        if (!target)
            return;
        // direction 1 moves the step up and 0 moves it down. Any other value, or a step already at
        // that end, leaves the order unchanged.
        if (direction == 1) {
            if (TiXmlElement *previous = previousElement(target)) {
                // InsertBeforeChild inserts a copy of target, then the original is removed and
                // deleted. The net effect swaps the step with its predecessor.
                macro->InsertBeforeChild(previous, *target);
                macro->RemoveChild(target);
            }
        } else if (direction == 0) {
            if (TiXmlElement *next = target->NextSiblingElement()) {
                // The copy goes after the next element and the original is deleted, which swaps
                // the step with its successor.
                macro->InsertAfterChild(next, *target);
                macro->RemoveChild(target);
            }
        }
    });
}
