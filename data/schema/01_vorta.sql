-- Schema VORTA: users and rights, session context, installation settings, error texts,
-- message texts and the session scratch tables. Also the rows every installation needs:
-- the administrator user, the configuration row and the Portuguese texts of known errors.

-- Database users. USER_ID and CREATED feed the ALL_USERS catalogue view.
CREATE TABLE VORTA.USUARIO (
  USUARIO VARCHAR2(30) NOT NULL,
  NOME VARCHAR2(100),
  CODIGO_EMPRESA_PADRAO NUMBER,
  ADMINISTRADOR NUMBER(1) DEFAULT 0,
  USER_ID NUMBER,
  CREATED DATE,
  CONSTRAINT PK_USUARIO PRIMARY KEY (USUARIO),
  CONSTRAINT UK_USUARIO_USER_ID UNIQUE (USER_ID)
);

-- Operating-system accounts allowed to log in, each as one database user.
CREATE TABLE VORTA.USUARIO_SO (
  OS_USUARIO VARCHAR2(64) NOT NULL,
  USUARIO VARCHAR2(30) NOT NULL,
  CONSTRAINT PK_USUARIO_SO PRIMARY KEY (OS_USUARIO),
  CONSTRAINT FK_USUARIO_SO_USUARIO FOREIGN KEY (USUARIO) REFERENCES VORTA.USUARIO (USUARIO)
);

-- Rights per user and screen (PROGRAMA is the program name of the screen), a flag of 1 denies.
CREATE TABLE VORTA.PERMISSAO_PROGRAMA (
  USUARIO VARCHAR2(30) NOT NULL,
  PROGRAMA VARCHAR2(60) NOT NULL,
  NO_INSERT NUMBER(1) DEFAULT 0,
  NO_UPDATE NUMBER(1) DEFAULT 0,
  NO_DELETE NUMBER(1) DEFAULT 0,
  CONSTRAINT PK_PERMISSAO_PROGRAMA PRIMARY KEY (USUARIO, PROGRAMA),
  CONSTRAINT FK_PERMISSAO_PROGRAMA_USUARIO FOREIGN KEY (USUARIO) REFERENCES VORTA.USUARIO (USUARIO)
);

-- Companies a user may work with. The companies live in VORTA_FIS, created after this schema,
-- so the company code is not declared as a foreign key here.
CREATE TABLE VORTA.PERMISSAO_EMPRESA (
  USUARIO VARCHAR2(30) NOT NULL,
  CODIGO_EMPRESA NUMBER NOT NULL,
  CONSTRAINT PK_PERMISSAO_EMPRESA PRIMARY KEY (USUARIO, CODIGO_EMPRESA),
  CONSTRAINT FK_PERMISSAO_EMPRESA_USUARIO FOREIGN KEY (USUARIO) REFERENCES VORTA.USUARIO (USUARIO)
);

-- User texts for the error numbers of the server (ORA-nnnnn).
CREATE TABLE VORTA.MENSAGEM_ERRO (
  CODIGO_ERRO NUMBER NOT NULL,
  MENSAGEM VARCHAR2(2000) NOT NULL,
  CONSTRAINT PK_MENSAGEM_ERRO PRIMARY KEY (CODIGO_ERRO)
);

-- Installation settings: exactly one row, kept single by its fixed key.
-- SITE_SUPORTE is the support site address; the TXT statement layout document is found under
-- SITE_SUPORTE || 'leiame/LayoutExtatoBancarioTXT.pdf'.
CREATE TABLE VORTA.CONFIG_VORTA (
  ID_CONFIG NUMBER(1) DEFAULT 1 NOT NULL,
  PLANO_CONTAS_UNIFICADO NUMBER(1) DEFAULT 0,
  SITE_SUPORTE VARCHAR2(200),
  NOME_INSTALACAO VARCHAR2(100),
  VERSAO_ESQUEMA VARCHAR2(20),
  CONSTRAINT PK_CONFIG_VORTA PRIMARY KEY (ID_CONFIG)
);

-- Hashed passwords of the database roles; filled by the server, never by scripts.
CREATE TABLE VORTA.SEGURANCA_ROLE (
  ROLE VARCHAR2(30) NOT NULL,
  SENHA_HASH VARCHAR2(200) NOT NULL,
  CONSTRAINT PK_SEGURANCA_ROLE PRIMARY KEY (ROLE)
);

-- Notification processes that message texts belong to (1 delinquency, 9 workflow rejection).
CREATE TABLE VORTA.PROCESSO_NOTIFICACAO (
  ID_PROCESSO_NOTIFICACAO NUMBER NOT NULL,
  DESCRICAO VARCHAR2(100) NOT NULL,
  CONSTRAINT PK_PROCESSO_NOTIFICACAO PRIMARY KEY (ID_PROCESSO_NOTIFICACAO)
);

-- Message texts (e-mail and web) of the notification processes.
CREATE TABLE VORTA.AUTO_TEXTO (
  ID_AUTO_TEXTO NUMBER NOT NULL,
  ID_PROCESSO_NOTIFICACAO NUMBER NOT NULL,
  NOME VARCHAR2(100) NOT NULL,
  ASSUNTO VARCHAR2(200),
  TEXTO VARCHAR2(4000),
  ATIVO NUMBER(1) DEFAULT 1 NOT NULL,
  CONSTRAINT PK_AUTO_TEXTO PRIMARY KEY (ID_AUTO_TEXTO),
  CONSTRAINT FK_AUTO_TEXTO_PROCESSO FOREIGN KEY (ID_PROCESSO_NOTIFICACAO) REFERENCES VORTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO)
);

CREATE INDEX VORTA.IX_AUTO_TEXTO_PROCESSO ON VORTA.AUTO_TEXTO (ID_PROCESSO_NOTIFICACAO);

-- Hand-over rows the host writes for the module (connection parameters and the like).
CREATE GLOBAL TEMPORARY TABLE VORTA.VORTA_SESSION (
  NAME VARCHAR2(100),
  C_VALUE VARCHAR2(2000),
  N_VALUE NUMBER
) ON COMMIT PRESERVE ROWS;

-- Sets of values kept under one key, for sub-selects instead of long literal lists.
CREATE GLOBAL TEMPORARY TABLE VORTA.CLAUSULA_IN (
  CHAVE NUMBER,
  NUMERO NUMBER,
  DATA DATE,
  CARACTER VARCHAR2(4000)
) ON COMMIT PRESERVE ROWS;

-- The administrator every new database starts with.
INSERT INTO VORTA.USUARIO (USUARIO, NOME, CODIGO_EMPRESA_PADRAO, ADMINISTRADOR, USER_ID, CREATED) VALUES ('VORTA_ADMIN', 'Administrador do Sistema', 1, 1, 1, TO_DATE('01/01/2026','DD/MM/YYYY'));

INSERT INTO VORTA.CONFIG_VORTA (ID_CONFIG, PLANO_CONTAS_UNIFICADO, SITE_SUPORTE, NOME_INSTALACAO, VERSAO_ESQUEMA) VALUES (1, 0, 'https://suporte.vorta.example/', 'Instalação padrão', '1.0');

INSERT INTO VORTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (1, 'Inadimplência de clientes');
INSERT INTO VORTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (9, 'Reprovação em fluxo de aprovação');

-- Texts shown instead of the raw server error.
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1, 'Registro já cadastrado! Já existe um registro com esta mesma chave.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (54, 'Registro em uso por outro usuário! Aguarde alguns instantes e tente novamente.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (60, 'Conflito com a operação de outro usuário! A operação foi cancelada; tente novamente.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (904, 'Campo inexistente no banco de dados! Comunique o suporte.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (942, 'Tabela ou visão inexistente no banco de dados! Comunique o suporte.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1031, 'Usuário sem permissão para realizar esta operação!');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1400, 'Campo obrigatório não informado! Preencha todos os campos obrigatórios antes de gravar.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1403, 'Nenhum registro encontrado!');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1407, 'Campo obrigatório não pode ficar em branco! Informe um valor para o campo.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1422, 'A consulta retornou mais de um registro onde era esperado apenas um! Comunique o suporte.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1438, 'Valor numérico maior que o permitido para o campo! Verifique o valor informado.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1476, 'Divisão por zero! Verifique os valores informados.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1722, 'Número inválido! O campo aceita somente números.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1830, 'Data inválida! Informe a data no formato DD/MM/AAAA.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1843, 'Mês inválido! O mês da data deve estar entre 1 e 12.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1847, 'Dia inválido! O dia deve estar entre 1 e o último dia do mês.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1858, 'Data inválida! Foi encontrado um caractere não numérico onde se esperava um número.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1861, 'Data inválida! A data não confere com o formato DD/MM/AAAA.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (2290, 'Valor não permitido para o campo! Verifique os dados informados.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (2291, 'Código informado não está cadastrado! Verifique os códigos informados.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (2292, 'Registro possui dependentes e não pode ser excluído!');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (6502, 'Valor inválido para o campo! Verifique o tamanho e o tipo do valor informado.');
INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (12899, 'Valor informado é maior que o tamanho permitido para o campo!');
