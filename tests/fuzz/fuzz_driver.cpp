// The driver shared by the fuzz targets, for a build without a fuzzing engine (gcc): it
// replays the corpus kept in the repository, then a fixed number of mutations of it from a
// fixed seed, so a run is the same every time and ends in a bounded number of inputs. A
// crash, a sanitizer's report or an exception the reader does not document fails the run.
//
//   fuzz_<target> CORPUS_FOLDER [MUTATIONS]   the corpus, then the mutations (default 20000)
//   fuzz_<target> FILE...                     just those inputs (to replay a finding)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Input = std::string;

Input readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void run(const Input& input) {
    // A copy of its own, so that a read past the end is caught by AddressSanitizer.
    std::vector<std::uint8_t> bytes(input.begin(), input.end());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

// Bytes that matter to the readers: separators, line ends, number characters, JSON
// punctuation, control and non-ASCII bytes, a no-break space's UTF-8.
constexpr char kInteresting[] =
    ";\t\n\r,.-+eE#\"\\{}[]:0123456789 \x00\x1f\x7f\x80\xa0\xc2\xe2\xef\xff";

class Mutator {
  public:
    explicit Mutator(const std::vector<Input>& corpus) : corpus_(corpus), random_(20240611) {}

    Input next() {
        Input input = corpus_[pick(corpus_.size())];
        const std::size_t steps = 1 + pick(4);
        for (std::size_t s = 0; s < steps; ++s)
            mutate(input);
        return input;
    }

  private:
    std::size_t pick(std::size_t n) { return n == 0 ? 0 : random_() % n; }
    char interesting() { return kInteresting[pick(sizeof kInteresting - 1)]; }

    void mutate(Input& input) {
        const std::size_t at = pick(input.size() + 1);
        switch (pick(8)) {
        case 0: // a byte changed
            if (at < input.size()) input[at] = static_cast<char>(random_());
            break;
        case 1: // a byte that matters put in its place
            if (at < input.size()) input[at] = interesting();
            break;
        case 2: // one inserted
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), interesting());
            break;
        case 3: { // a stretch removed
            const std::size_t n = std::min(input.size() - at, 1 + pick(16));
            input.erase(at, n);
            break;
        }
        case 4: { // a stretch repeated
            const std::size_t n = std::min(input.size() - at, 1 + pick(64));
            const Input copy = input.substr(at, n);
            for (std::size_t k = 1 + pick(8); k > 0; --k)
                input.insert(at, copy);
            break;
        }
        case 5: { // a piece of another input spliced in
            const Input& other = corpus_[pick(corpus_.size())];
            const std::size_t from = pick(other.size() + 1);
            input.insert(at, other.substr(from, pick(other.size() - from + 1)));
            break;
        }
        case 6: // cut short
            input.resize(at);
            break;
        default: { // a digit run made long
            input.insert(at, std::string(1 + pick(400), static_cast<char>('0' + pick(10))));
            break;
        }
        }
    }

    const std::vector<Input>& corpus_;
    std::mt19937_64 random_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER [MUTATIONS] | FILE...\n", argv[0]);
        return 2;
    }
    if (!std::filesystem::is_directory(argv[1])) {
        for (int k = 1; k < argc; ++k)
            run(readWhole(argv[k]));
        return 0;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end()); // the same order, and so the same run, everywhere
    std::vector<Input> corpus{Input()};
    for (const auto& file : files)
        corpus.push_back(readWhole(file));
    for (const Input& input : corpus)
        run(input);
    const long mutations = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 20000;
    Mutator mutator(corpus);
    for (long k = 0; k < mutations; ++k)
        run(mutator.next());
    std::printf("%zu corpus inputs and %ld mutations: no failure\n", corpus.size(), mutations);
    return 0;
}
