#pragma once

namespace vesk {

// The one dataset of a connection whose current row was found with some of its columns left
// to be read when first asked for. Reading them later gives the row as it was found only while
// nothing has changed the database since, so the connection has the row read (readNow) before
// anything that may change the database runs. A second dataset deferring a read has the first
// one's row read at once, which costs no more than reading it when it was found.
class DeferredReads {
public:
    // Reads the columns of the dataset's row not read yet.
    using ReadRow = void (*)(const void* dataset);

    void defer(const void* dataset, ReadRow read) {
        if (waiting_ != dataset)
            readNow();
        waiting_ = dataset;
        read_ = read;
    }
    void cancel(const void* dataset) {
        if (waiting_ == dataset)
            waiting_ = nullptr;
    }
    void readNow() {
        if (const void* dataset = waiting_) {
            waiting_ = nullptr;
            read_(dataset);
        }
    }

private:
    const void* waiting_ = nullptr;
    ReadRow read_ = nullptr;
};

} // namespace vesk
