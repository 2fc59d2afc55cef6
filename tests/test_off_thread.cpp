// Work left on threads of their own when its owner goes: real owners
// (TableSource) whose readings hang as on a share that hangs. Letting go
// waits at most its patience, and at the program's end one patience in all;
// a thread left to end alone ends later without touching what is gone (run
// under the asan preset too).
#include <QtTest>

#include <QTemporaryDir>

#include <filesystem>
#include <memory>

#include "hung_reading.hpp"
#include "window/shared/off_thread.hpp"
#include "window/table/table_source.hpp"

namespace fs = std::filesystem;
using irurc::OffThread;
using irurc::TableSource;

class OffThreadTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    fs::path table() const { return fs::path(folder_.filePath("t.dat").toStdString()); }

    // A source whose Open table hangs, with its reading under way.
    std::unique_ptr<TableSource> heldUp(HungReading& hung) {
        auto source = std::make_unique<TableSource>();
        source->setReader(hung.reader());
        const int before = hung.entered();
        source->open(table());
        [&] { QTRY_COMPARE(hung.entered(), before + 1); }();
        return source;
    }

    // Every thread that read with `hung` over, after the test let it go.
    static void over(HungReading& hung) {
        const std::weak_ptr<const void> shared = hung.shared();
        hung.release();
        hung.forget();
        QTRY_VERIFY(shared.expired());
    }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QFile file(folder_.filePath("t.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("5>31\r\n");
    }

    // A reading that does not stop within the patience is left to end
    // alone when its source goes; once let go it ends, and its answer,
    // addressed to the source gone, is dropped.
    void aThreadLeftAloneEndsAfterItsOwnerIsGone() {
        HungReading hung;
        std::unique_ptr<TableSource> source = heldUp(hung);
        const OffThread::Record before = OffThread::record();
        source.reset();
        QCOMPARE(OffThread::record().waits, before.waits + 1);
        QCOMPARE(OffThread::record().leftAlone, before.leftAlone + 1);
        over(hung);
        QCoreApplication::processEvents();  // the answer, were it posted, would come now
    }

    // The program's end: two sources, each with a reading that hangs. The
    // first waits until the deadline both share; the second, let go after
    // it, waits no more. (Last: the end, once begun, stays.)
    void theEndWaitsOnePatienceInAll() {
        HungReading first, second;
        std::unique_ptr<TableSource> a = heldUp(first), b = heldUp(second);
        const OffThread::Record before = OffThread::record();
        QVERIFY(!before.endDeadline);
        const OffThread::Clock::time_point begun = OffThread::Clock::now();
        OffThread::programEnds();
        const OffThread::Record ended = OffThread::record();
        QVERIFY(ended.endDeadline);
        QVERIFY(*ended.endDeadline >= begun + OffThread::Patience);
        a.reset();
        QCOMPARE(OffThread::record().waits, before.waits + 1);
        QCOMPARE(OffThread::record().leftAlone, before.leftAlone + 1);
        QVERIFY(OffThread::Clock::now() >= *ended.endDeadline);
        b.reset();
        const OffThread::Record after = OffThread::record();
        QCOMPARE(after.waits, before.waits + 1);  // the second did not wait
        // its reading, and its look-out too when that had not stopped yet
        QVERIFY(after.leftAlone >= before.leftAlone + 2);
        QCOMPARE(after.endDeadline, ended.endDeadline);
        OffThread::programEnds();  // asked again, the deadline stays
        QCOMPARE(OffThread::record().endDeadline, ended.endDeadline);
        over(first);
        over(second);
    }
};

QTEST_MAIN(OffThreadTest)
#include "test_off_thread.moc"
