#pragma once

#include <QSize>
#include <QString>

// What the onboard editor needs to know per keyboard model, from the model list's
// per-model table (modelTraits.json): the size of its onboard view, whether it is the
// model with a dedicated FN1 key, and whether its layout menu is the reduced one.
namespace OnboardModels {

// The onboard view's fixed size; 700 by 210 for a model without an entry.
QSize viewSize(const QString &model);
// The model with a dedicated FN1 key (code 251) and a fixed Esc key (41), and no Fn key.
bool isDedicatedFn1(const QString &model);
// The models whose layout menu offers only "QWERTY" and "Clean layer".
bool hasReducedLayoutMenu(const QString &model);

// Key codes with a meaning of their own in the layer files.
constexpr int FnKey = -10; // the Fn key, and the Value that makes a key the Fn key
constexpr int Fn1Value = -20; // the Value that makes a key an FN1 key
constexpr int DedicatedFn1Key = 251; // the dedicated FN1 key of the dedicated-FN1 model
constexpr int EscKey = 41; // Esc, fixed on the dedicated-FN1 model

} // namespace OnboardModels
