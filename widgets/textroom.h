#pragma once

class QString;
class QWidget;

// Room for texts in every language. The forms fix some button widths for the English
// texts; a longer translation ("Abbrechen") was cut at the button's edge.
namespace TextRoom {

// Gives every button of the row `area` that shows a text (one showing only an icon keeps
// its size) the width its text needs (its size hint: the text,
// an icon, the padding and border of its style sheet), whenever a text, the font, the style
// or the language changes; a maximum width narrower than that grows to it. Buttons the form
// made equally wide stay equally wide. Where the row would then be wider than the room its
// ancestors leave it (the narrowest maximum width up the parents, less the frames, layout
// margins and whatever stands beside it), the buttons' type is one point smaller at a time,
// down to `smallestPoints`, until it fits.
void keepButtonsWide(QWidget *area, int smallestPoints = 7);

// Sets the font of each button and one-line label in `area` whose text is wider than its
// room, where the width must stay, one point smaller at a time down to `smallestPoints`
// until the text fits (in the widget's own style sheet, which wins over its parents'
// font rules; widgets with a sheet of their own are left alone); again whenever the area
// is shown or resized, or the font, style or language changes.
// A check box or radio button whose text does not fit even in `smallestPoints` takes its text
// on two lines instead, broken at a space, in the largest type the two lines fit in.
void shrinkWhereNarrow(QWidget *area, int smallestPoints = 7);

// The check boxes and radio buttons standing in the row `row` keep their type: where the row
// is narrower than their texts need on one line, the widest of them take their texts on two
// lines (broken at a space) until the row fits; again whenever the row is shown or resized,
// or the font, style or language changes.
void wrapWhereNarrow(QWidget *row);

// `text` with a word joiner after each slash between two letters or digits ("X/Y"), so that a
// wrapped label moves the pair to the next line whole rather than leave "Y" alone there.
QString keepSlashedWordsWhole(const QString &text);

} // namespace TextRoom
