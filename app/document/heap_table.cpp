#include "document/heap_table.h"

#include <zalt.h>

CHeapTableStorage::CHeapTableStorage() {
    if (HeapTable) return;
    HeapTable = new HeapPag*[HeapPag::MaxHeaps]();
    m_bOwner = true;
}

CHeapTableStorage::~CHeapTableStorage() {
    if (!m_bOwner) return;
    delete[] HeapTable;
    HeapTable = nullptr;
}
