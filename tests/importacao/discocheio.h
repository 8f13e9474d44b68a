// A disk that fills up, for the embedded database: while a DiscoCheio lives, every database file
// SQLite opens afresh goes through a layer over the system's own that lets through a given number
// of bytes of writes to the database and its journals, and then answers each write as a full disk
// does (SQLITE_FULL). Connections opened before keep the disk as it is.
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace vorta::extrato::test {

class DiscoCheio {
public:
    // folga: the bytes still written before the disk is full.
    explicit DiscoCheio(sqlite3_int64 folga) {
        folga_ = folga;
        sistema_ = sqlite3_vfs_find(nullptr);
        vfs_ = *sistema_;
        vfs_.zName = "vorta_disco_cheio";
        vfs_.szOsFile = static_cast<int>(sizeof(Arquivo)) + sistema_->szOsFile;
        vfs_.xOpen = &abre;
        vfs_.pNext = nullptr;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~DiscoCheio() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(sistema_, 1);
    }
    DiscoCheio(const DiscoCheio&) = delete;
    DiscoCheio& operator=(const DiscoCheio&) = delete;

    // Writes refused so far.
    static int recusas() { return recusas_; }

private:
    struct Arquivo {
        sqlite3_file base;
        sqlite3_file* real;
        bool conta; // the database, its log or its journal
    };

    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<Arquivo*>(f)->real; }

    static int abre(sqlite3_vfs*, sqlite3_filename nome, sqlite3_file* f, int flags, int* saida) {
        auto* a = reinterpret_cast<Arquivo*>(f);
        a->real = reinterpret_cast<sqlite3_file*>(a + 1);
        a->conta = flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL);
        a->base.pMethods = nullptr;
        const int rc = sistema_->xOpen(sistema_, nome, a->real, flags, saida);
        if (rc == SQLITE_OK && a->real->pMethods) {
            metodos_ = *a->real->pMethods;
            metodos_.xClose = &fecha;
            metodos_.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
                return real(f)->pMethods->xRead(real(f), p, n, o);
            };
            metodos_.xWrite = &escreve;
            metodos_.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
                return real(f)->pMethods->xTruncate(real(f), n);
            };
            metodos_.xSync = [](sqlite3_file* f, int fl) { return real(f)->pMethods->xSync(real(f), fl); };
            metodos_.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) {
                return real(f)->pMethods->xFileSize(real(f), n);
            };
            metodos_.xLock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
            metodos_.xUnlock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
            metodos_.xCheckReservedLock = [](sqlite3_file* f, int* r) {
                return real(f)->pMethods->xCheckReservedLock(real(f), r);
            };
            metodos_.xFileControl = [](sqlite3_file* f, int op, void* p) {
                return real(f)->pMethods->xFileControl(real(f), op, p);
            };
            metodos_.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
            metodos_.xDeviceCharacteristics = [](sqlite3_file* f) {
                return real(f)->pMethods->xDeviceCharacteristics(real(f));
            };
            metodos_.xShmMap = [](sqlite3_file* f, int i, int n, int e, void volatile** p) {
                return real(f)->pMethods->xShmMap(real(f), i, n, e, p);
            };
            metodos_.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
                return real(f)->pMethods->xShmLock(real(f), o, n, fl);
            };
            metodos_.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
            metodos_.xShmUnmap = [](sqlite3_file* f, int d) {
                return real(f)->pMethods->xShmUnmap(real(f), d);
            };
            // Memory-mapped reads would bypass nothing, but keep every page going through xRead.
            metodos_.iVersion = 2;
            metodos_.xFetch = nullptr;
            metodos_.xUnfetch = nullptr;
            a->base.pMethods = &metodos_;
        }
        return rc;
    }

    static int fecha(sqlite3_file* f) {
        const int rc = real(f)->pMethods->xClose(real(f));
        f->pMethods = nullptr;
        return rc;
    }

    static int escreve(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
        if (reinterpret_cast<Arquivo*>(f)->conta) {
            if (folga_.fetch_sub(n) < n) {
                folga_ = 0;
                ++recusas_;
                return SQLITE_FULL;
            }
        }
        return real(f)->pMethods->xWrite(real(f), p, n, o);
    }

    static inline sqlite3_vfs* sistema_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline sqlite3_io_methods metodos_{};
    static inline std::atomic<sqlite3_int64> folga_{0};
    static inline std::atomic<int> recusas_{0};
};

} // namespace vorta::extrato::test
