#include "window/shared/colours.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace irurc {

QColor fieldColour() { return QGuiApplication::palette().color(QPalette::Base); }

namespace {

// Each 8-bit value of an sRGB channel as light: v / 12.92 up to 0.04045,
// ((v + 0.055) / 1.055) ^ 2.4 above (v = value / 255). Written out, as the
// screen shows no finer step, so that the window's first colours call no
// power function: its tables would cost the start a quarter megabyte.
constexpr std::array<double, 256> LinearLight{
    0, 0.0003035269835, 0.0006070539671, 0.0009105809506, 0.001214107934, 0.001517634918,
    0.001821161901, 0.002124688885, 0.002428215868, 0.002731742852, 0.003035269835, 0.003346535764,
    0.003676507324, 0.004024717018, 0.004391442037, 0.004776953481, 0.005181516702, 0.005605391624,
    0.006048833023, 0.006512090793, 0.006995410187, 0.007499032043, 0.008023192985, 0.008568125618,
    0.009134058702, 0.00972121732, 0.01032982303, 0.01096009401, 0.01161224518, 0.01228648836,
    0.01298303234, 0.01370208305, 0.0144438436, 0.01520851442, 0.01599629337, 0.01680737575,
    0.01764195449, 0.01850022013, 0.01938236096, 0.02028856306, 0.02121901038, 0.02217388479,
    0.02315336618, 0.02415763245, 0.02518685963, 0.02624122189, 0.02732089164, 0.0284260395,
    0.02955683444, 0.03071344373, 0.03189603307, 0.03310476657, 0.03433980681, 0.03560131488,
    0.0368894504, 0.0382043716, 0.03954623528, 0.04091519691, 0.04231141062, 0.04373502926,
    0.04518620439, 0.04666508634, 0.04817182423, 0.04970656598, 0.05126945837, 0.05286064702,
    0.05448027644, 0.05612849005, 0.05780543019, 0.05951123816, 0.06124605423, 0.06301001765,
    0.06480326669, 0.06662593864, 0.06847816984, 0.0703600957, 0.07227185068, 0.07421356838,
    0.07618538148, 0.07818742181, 0.08021982031, 0.08228270713, 0.08437621154, 0.08650046204,
    0.08865558629, 0.09084171118, 0.09305896285, 0.09530746663, 0.09758734714, 0.09989872825,
    0.1022417331, 0.1046164841, 0.107023103, 0.1094617108, 0.1119324278, 0.1144353738,
    0.1169706678, 0.119538428, 0.1221387722, 0.1247718176, 0.1274376804, 0.1301364767,
    0.1328683216, 0.1356333297, 0.138431615, 0.1412632911, 0.1441284709, 0.1470272665,
    0.1499597898, 0.152926152, 0.1559264637, 0.1589608351, 0.1620293756, 0.1651321945,
    0.1682694002, 0.1714411007, 0.1746474037, 0.177888416, 0.1811642442, 0.1844749945,
    0.1878207723, 0.1912016827, 0.1946178304, 0.1980693196, 0.2015562538, 0.2050787364,
    0.2086368701, 0.2122307574, 0.2158605001, 0.2195261997, 0.2232279573, 0.2269658735,
    0.2307400485, 0.2345505822, 0.2383975738, 0.2422811225, 0.2462013267, 0.2501582847,
    0.2541520943, 0.2581828529, 0.2622506575, 0.2663556048, 0.270497791, 0.2746773121,
    0.2788942635, 0.2831487404, 0.2874408377, 0.2917706498, 0.2961382708, 0.3005437944,
    0.3049873141, 0.3094689228, 0.3139887134, 0.3185467781, 0.3231432091, 0.3277780981,
    0.3324515363, 0.337163615, 0.3419144249, 0.3467040564, 0.3515325995, 0.3564001441,
    0.3613067798, 0.3662525956, 0.3712376805, 0.376262123, 0.3813260114, 0.3864294338,
    0.3915724777, 0.3967552307, 0.4019777798, 0.4072402119, 0.4125426135, 0.4178850708,
    0.42326767, 0.4286904966, 0.4341536362, 0.4396571738, 0.4452011945, 0.4507857828,
    0.4564110232, 0.4620769997, 0.4677837961, 0.4735314961, 0.4793201831, 0.4851499401,
    0.4910208498, 0.4969329951, 0.502886458, 0.5088813209, 0.5149176654, 0.5209955732,
    0.5271151257, 0.533276404, 0.539479489, 0.5457244614, 0.5520114015, 0.5583403896,
    0.5647115057, 0.5711248295, 0.5775804404, 0.5840784179, 0.5906188409, 0.5972017884,
    0.6038273389, 0.6104955708, 0.6172065624, 0.6239603917, 0.6307571363, 0.637596874,
    0.644479682, 0.6514056374, 0.6583748173, 0.6653872983, 0.672443157, 0.6795424696,
    0.6866853124, 0.6938717613, 0.7011018919, 0.7083757799, 0.7156935005, 0.7230551289,
    0.7304607401, 0.7379104088, 0.7454042095, 0.7529422168, 0.7605245047, 0.7681511472,
    0.7758222183, 0.7835377915, 0.7912979403, 0.799102738, 0.8069522577, 0.8148465722,
    0.8227857544, 0.8307698768, 0.8387990117, 0.8468732315, 0.8549926081, 0.8631572135,
    0.8713671192, 0.8796223969, 0.8879231179, 0.8962693534, 0.9046611744, 0.9130986518,
    0.9215818563, 0.9301108584, 0.9386857285, 0.9473065367, 0.9559733532, 0.9646862479,
    0.9734452904, 0.9822505503, 0.9911020971, 1,
};

}  // namespace

double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const QRgb rgb = c.rgb();
        return 0.2126 * LinearLight[static_cast<std::size_t>(qRed(rgb))] +
               0.7152 * LinearLight[static_cast<std::size_t>(qGreen(rgb))] +
               0.0722 * LinearLight[static_cast<std::size_t>(qBlue(rgb))];
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blend(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

QColor standingOut(const QColor& colour, const QColor& to, const QColor& ground, double ratio) {
    QColor moved = colour;
    for (int step = 1; step <= 10 && contrast(moved, ground) < ratio; ++step) moved = blend(colour, to, step / 10.0);
    return moved;
}

QColor drawnOver(const QColor& colour, const QColor& ground) {
    QColor drawn = blend(ground, colour, colour.alphaF());
    drawn.setAlpha(255);
    return drawn;
}

namespace {

// The palette's grey for hints, as drawn on `groundRole`, moved towards
// `textRole` until it has 4.5:1 there.
void keepHintGreyReadable(QWidget* shown, QPalette::ColorRole groundRole, QPalette::ColorRole textRole) {
    QPalette palette = shown->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor ground = palette.color(group, groundRole);
        palette.setColor(group, QPalette::PlaceholderText,
                         standingOut(drawnOver(palette.color(group, QPalette::PlaceholderText), ground),
                                     palette.color(group, textRole), ground, 4.5));
    }
    shown->setPalette(palette);
}

}  // namespace

void keepPlaceholderReadable(QLineEdit* field) { keepHintGreyReadable(field, QPalette::Base, QPalette::Text); }

void keepHintReadable(QWidget* hint) {
    hint->setForegroundRole(QPalette::PlaceholderText);
    keepHintGreyReadable(hint, QPalette::Window, QPalette::WindowText);
}

void keepSelectedTextReadable(QWidget* view) {
    QPalette palette = view->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        const QColor away = text.lightnessF() > 0.5 ? Qt::black : Qt::white;
        // smoothed, thin letters show lighter than their colour: 5.5:1 as
        // colours keeps 4.5:1 as drawn
        palette.setColor(group, QPalette::Highlight,
                         standingOut(palette.color(group, QPalette::Highlight), away, text, 5.5));
    }
    view->setPalette(palette);
}

void setColour(QWidget* control, const QColor& colour) {
    QPalette palette;  // nothing of its own: all from the window
    if (colour != fieldColour()) {
        palette.setColor(QPalette::Base, colour);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::PlaceholderText, QColor(0x40, 0x40, 0x40));
    }
    if (!qobject_cast<QLineEdit*>(control)) {  // a field paints its own background
        control->setAutoFillBackground(true);
        // A switch's indicator is outlined in a shade darker than Window,
        // which may stand out little from Base (in a dark palette not at
        // all): there Window is moved towards Text until that shade has
        // 4.5:1, so that the thin, smoothed outline as drawn keeps the 3:1
        // that controls need.
        const QPalette window = QGuiApplication::palette();
        const QColor base = window.color(QPalette::Base);
        const QColor text = window.color(QPalette::Text);
        QColor outlined = window.color(QPalette::Window);
        for (int step = 1; step <= 10 && contrast(outlined.darker(140), base) < 4.5; ++step) {
            outlined = blend(window.color(QPalette::Window), text, step / 10.0);
        }
        palette.setColor(QPalette::Window, outlined);
    }
    control->setPalette(palette);
}

}  // namespace irurc
