-- Schema VORTA_FIN, balances of statements: the closing balance an imported file states for each
-- statement it wrote, beside the statement header (whose columns stay as they are). A database
-- made before this table existed gets it when it is opened (only this file runs then).

-- One row per imported statement header. SALDO_FINAL is the account's balance at the end of the
-- statement's day: the file's own balance on the day it dates it (ORIGEM_SALDO 'A'), or, on the
-- file's earlier days, that balance less the file's later movements ('D'). SALDO_DISPONIVEL is the
-- available balance where the file gives one (OFX AVAILBAL), on the same day only. DATA_SALDO is
-- the date the file gives its balance (OFX DTASOF, the Febraban batch trailer's date).
-- Statements entered by hand keep no row: their balance is the previous one plus their items.
CREATE TABLE VORTA_FIN.EXTRATO_BANCARIO_SALDO (
  ID_EXTRATO_BANCARIO NUMBER NOT NULL,
  SALDO_FINAL NUMBER(15,2) NOT NULL,
  SALDO_DISPONIVEL NUMBER(15,2),
  DATA_SALDO DATE,
  ORIGEM_SALDO CHAR(1) NOT NULL,
  FORMATO_ARQUIVO VARCHAR2(20),
  CONSTRAINT PK_EXTRATO_BANCARIO_SALDO PRIMARY KEY (ID_EXTRATO_BANCARIO),
  CONSTRAINT FK_EXTRATO_SALDO_EXTRATO FOREIGN KEY (ID_EXTRATO_BANCARIO) REFERENCES VORTA_FIN.EXTRATO_BANCARIO (ID_EXTRATO_BANCARIO) ON DELETE CASCADE
);
