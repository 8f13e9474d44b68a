<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>siLang_F_DemoBanco</name>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Bancos</source>
        <translation>Banks</translation>
    </message>
    <message>
        <source>Informe o código do banco.</source>
        <translation>Enter the bank&apos;s code.</translation>
    </message>
    <message>
        <source>Informe o nome do banco.</source>
        <translation>Enter the bank&apos;s name.</translation>
    </message>
</context>
<context>
    <name>siLang_F_DetailGrid5</name>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
    <message>
        <source>A consulta %1 não tem banco de dados.</source>
        <translation>The query %1 has no database.</translation>
    </message>
</context>
<context>
    <name>siLang_F_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Report </translation>
    </message>
    <message>
        <source>A listagem &quot;%1&quot; ainda não está disponível nesta versão.</source>
        <translation>The report &quot;%1&quot; is not available in this version yet.</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Filtro ativo: %1</source>
        <translation>Filter on: %1</translation>
    </message>
</context>
<context>
    <name>siLang_F_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Registro já cadastrado! Já existe um registro com esta mesma chave.</source>
        <translation>Record already registered! A record with this same key already exists.</translation>
    </message>
    <message>
        <source>Registro em uso por outro usuário! Aguarde alguns instantes e tente novamente.</source>
        <translation>Record in use by another user! Wait a moment and try again.</translation>
    </message>
    <message>
        <source>Conflito com a operação de outro usuário! A operação foi cancelada; tente novamente.</source>
        <translation>Conflict with another user&apos;s operation! The operation was cancelled; try again.</translation>
    </message>
    <message>
        <source>Campo inexistente no banco de dados! Comunique o suporte.</source>
        <translation>Field does not exist in the database! Contact support.</translation>
    </message>
    <message>
        <source>Tabela ou visão inexistente no banco de dados! Comunique o suporte.</source>
        <translation>Table or view does not exist in the database! Contact support.</translation>
    </message>
    <message>
        <source>Usuário sem permissão para realizar esta operação!</source>
        <translation>The user is not allowed to perform this operation!</translation>
    </message>
    <message>
        <source>Campo obrigatório não informado! Preencha todos os campos obrigatórios antes de gravar.</source>
        <translation>Required field not filled in! Fill in every required field before saving.</translation>
    </message>
    <message>
        <source>Nenhum registro encontrado!</source>
        <translation>No record found!</translation>
    </message>
    <message>
        <source>Campo obrigatório não pode ficar em branco! Informe um valor para o campo.</source>
        <translation>A required field cannot be left blank! Enter a value for the field.</translation>
    </message>
    <message>
        <source>A consulta retornou mais de um registro onde era esperado apenas um! Comunique o suporte.</source>
        <translation>The query returned more than one record where only one was expected! Contact support.</translation>
    </message>
    <message>
        <source>Valor numérico maior que o permitido para o campo! Verifique o valor informado.</source>
        <translation>Numeric value larger than the field allows! Check the value entered.</translation>
    </message>
    <message>
        <source>Divisão por zero! Verifique os valores informados.</source>
        <translation>Division by zero! Check the values entered.</translation>
    </message>
    <message>
        <source>Número inválido! O campo aceita somente números.</source>
        <translation>Invalid number! The field accepts digits only.</translation>
    </message>
    <message>
        <source>Data inválida! Informe a data no formato DD/MM/AAAA.</source>
        <translation>Invalid date! Enter the date as DD/MM/YYYY.</translation>
    </message>
    <message>
        <source>Mês inválido! O mês da data deve estar entre 1 e 12.</source>
        <translation>Invalid month! The month must be between 1 and 12.</translation>
    </message>
    <message>
        <source>Dia inválido! O dia deve estar entre 1 e o último dia do mês.</source>
        <translation>Invalid day! The day must be between 1 and the last day of the month.</translation>
    </message>
    <message>
        <source>Data inválida! Foi encontrado um caractere não numérico onde se esperava um número.</source>
        <translation>Invalid date! A non-numeric character was found where a number was expected.</translation>
    </message>
    <message>
        <source>Data inválida! A data não confere com o formato DD/MM/AAAA.</source>
        <translation>Invalid date! The date does not match the format DD/MM/YYYY.</translation>
    </message>
    <message>
        <source>Valor não permitido para o campo! Verifique os dados informados.</source>
        <translation>Value not allowed for the field! Check the data entered.</translation>
    </message>
    <message>
        <source>Código informado não está cadastrado! Verifique os códigos informados.</source>
        <translation>The code entered is not registered! Check the codes entered.</translation>
    </message>
    <message>
        <source>Registro possui dependentes e não pode ser excluído!</source>
        <translation>The record has dependent records and cannot be deleted!</translation>
    </message>
    <message>
        <source>Valor inválido para o campo! Verifique o tamanho e o tipo do valor informado.</source>
        <translation>Invalid value for the field! Check the size and type of the value entered.</translation>
    </message>
    <message>
        <source>Valor informado é maior que o tamanho permitido para o campo!</source>
        <translation>The value entered is longer than the field allows!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número válido para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; is not a valid number for the field &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor válido para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; is not a valid value for the field &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>siLang_F_ExtratoBancario</name>
    <message>
        <source>Lançamento de Extrato Bancário</source>
        <translation>Bank statement entry</translation>
    </message>
    <message>
        <source>I&amp;mportar</source>
        <translation>I&amp;mport</translation>
    </message>
    <message>
        <source>Importar Extrato Bancário</source>
        <translation>Import bank statement</translation>
    </message>
    <message>
        <source>Desfazer Importar</source>
        <translation>Undo import</translation>
    </message>
    <message>
        <source>&amp;Desfazer Conciliação</source>
        <translation>&amp;Undo reconciliation</translation>
    </message>
    <message>
        <source>Pesquisa a conta corrente (F3)</source>
        <translation>Looks up the bank account (F3)</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Bank account</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Total Débito</source>
        <translation>Total debit</translation>
    </message>
    <message>
        <source>Total Crédito</source>
        <translation>Total credit</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Lançamentos</source>
        <translation>Entries</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Created on</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>Dt Conciliação</source>
        <translation>Reconciled on</translation>
    </message>
    <message>
        <source>Usuário Conciliação</source>
        <translation>Reconciled by</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Conta não encontrada! Por favor, verifique!</source>
        <translation>Account not found! Please check.</translation>
    </message>
    <message>
        <source>Conta não encontrada ou não pertence a esta empresa! Por favor, verifique!</source>
        <translation>Account not found or not of this company! Please check.</translation>
    </message>
    <message>
        <source>Exclusão do extrato bancário concluído! </source>
        <translation>Bank statement deleted! </translation>
    </message>
    <message>
        <source>Deseja desfazer a conciliação?</source>
        <translation>Undo the reconciliation?</translation>
    </message>
    <message>
        <source>Deseja desfazer a importação do arquivo de extrato bancário do dia : %1 ?</source>
        <translation>Undo the import of the bank statement file of %1?</translation>
    </message>
    <message>
        <source>Desfazer I&amp;mportar</source>
        <translation>Undo i&amp;mport</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Det&amp;alhes</source>
        <translation>Det&amp;ails</translation>
    </message>
    <message>
        <source>Os dias %1 vieram do mesmo arquivo de extrato bancário.</source>
        <translation>The days %1 came from the same bank statement file.</translation>
    </message>
    <message>
        <source>Deseja desfazer a importação de todos esses dias?</source>
        <translation>Do you want to undo the import of all these days?</translation>
    </message>
    <message>
        <source>Desfazer Arquivo</source>
        <translation>Undo file</translation>
    </message>
    <message>
        <source>Desfazer a importação de todos os dias do arquivo</source>
        <translation>Undo the import of every day of the file</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Débitos do período</source>
        <translation>Period debits</translation>
    </message>
    <message>
        <source>Créditos do período</source>
        <translation>Period credits</translation>
    </message>
    <message>
        <source>Líquido do período</source>
        <translation>Period net</translation>
    </message>
    <message>
        <source>Gráfico do saldo diário</source>
        <translation>Daily balance chart</translation>
    </message>
    <message>
        <source>Saldo diário da conta</source>
        <translation>Account&apos;s daily balance</translation>
    </message>
    <message>
        <source>Dia conciliado</source>
        <translation>Reconciled day</translation>
    </message>
    <message>
        <source>Dia não conciliado</source>
        <translation>Unreconciled day</translation>
    </message>
    <message>
        <source>Dias com extrato: %1   Conciliados: %2   Sem extrato: %3   Saldo final: %4</source>
        <translation>Days with a statement: %1   Reconciled: %2   Without a statement: %3   Closing balance: %4</translation>
    </message>
</context>
<context>
    <name>siLang_F_ExtratoBancarioDetalhe</name>
    <message>
        <source>Pesquisa (F3)</source>
        <translation>Look up (F3)</translation>
    </message>
    <message>
        <source>Detalhes Lançamento de Extrato Bancário</source>
        <translation>Bank statement entry details</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Narrative</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Obj. Custo</source>
        <translation>Cost obj.</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Inclui itens de Critério</source>
        <translation>Adds criterion items</translation>
    </message>
    <message>
        <source>Altera item de Critério</source>
        <translation>Changes a criterion item</translation>
    </message>
    <message>
        <source>Exclui item de Critério</source>
        <translation>Deletes a criterion item</translation>
    </message>
    <message>
        <source>Não existe nenhum registro para ser excluído!</source>
        <translation>There is no record to delete!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Valor inválido. !</source>
        <translation>Invalid value!</translation>
    </message>
    <message>
        <source>Empenho não permitido!<byte value="xd"/>O Histórico informado gera Movimento Bancário porém o Empenho não permite essa geração.</source>
        <translation>Commitment not allowed!
The description entered generates a bank movement, but the commitment does not allow it.</translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado ou não pertence ao empenho informado !</source>
        <translation>Cost object not registered or not of the commitment entered!</translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado ou não pertence à Conta Contábil informada !</source>
        <translation>Cost object not registered or not of the ledger account entered!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost object not allowed for this ledger account! Check the apportionment table. </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid ledger account, not of the company or not visible to the finance module! It must be set up in the chart of accounts. </translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger account</translation>
    </message>
    <message>
        <source>O Extrato Bancário não está em aberto. O Histórico não pode ser alterado. !</source>
        <translation>The bank statement is not open! The description cannot be changed.</translation>
    </message>
    <message>
        <source>Histórico Bancário inexistente !</source>
        <translation>Bank description does not exist!</translation>
    </message>
    <message>
        <source>O Histórico não pode ser alterado pois o novo historico Gera Crédito Indefinido, divergindo do anterior! Faça um novo lançamento</source>
        <translation>The description cannot be changed because the new one generates an unidentified credit, unlike the previous one! Make a new entry</translation>
    </message>
    <message>
        <source>O Histórico não pode ser alterado pois o novo historico Não Gera Crédito Indefinido, divergindo do anterior! Faça um novo lançamento</source>
        <translation>The description cannot be changed because the new one does not generate an unidentified credit, unlike the previous one! Make a new entry</translation>
    </message>
    <message>
        <source>Empenho não encontrado!!</source>
        <translation>Commitment not found!</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>Commitment deactivated!</translation>
    </message>
    <message>
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>Commitment not enabled for Finance!</translation>
    </message>
    <message>
        <source>Cliente não encontrado!</source>
        <translation>Customer not found!</translation>
    </message>
</context>
<context>
    <name>siLang_F_ExtratoBancarioImportacaoExtrato</name>
    <message>
        <source>Importação de Extrato</source>
        <translation>Statement import</translation>
    </message>
    <message>
        <source>&amp;Inconsistências</source>
        <translation>&amp;Inconsistencies</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Relatório de Inconsistências</source>
        <translation>Inconsistency report</translation>
    </message>
    <message>
        <source>Sem Inconsistência</source>
        <translation>No inconsistency</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Processo Cancelado!</source>
        <translation>Process cancelled!</translation>
    </message>
    <message>
        <source>Processo Cancelado!<byte value="xd"/></source>
        <translation>Process cancelled!
</translation>
    </message>
    <message>
        <source>Extrato Importado com Inconsistências! Por favor verifique!</source>
        <translation>Statement imported with inconsistencies! Please check.</translation>
    </message>
    <message>
        <source>Extrato Importado com Sucesso!</source>
        <translation>Statement imported successfully!</translation>
    </message>
    <message>
        <source>Não existe Inconsistências</source>
        <translation>There are no inconsistencies</translation>
    </message>
    <message>
        <source>Arquivo Importado com Sucesso! </source>
        <translation>File imported successfully! </translation>
    </message>
    <message>
        <source>Deseja realmente sair sem gravar o extrato importado?</source>
        <translation>Leave without saving the imported statement?</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo importado %1: %2</source>
        <translation>The imported file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Os itens gravados no dia %1 não conferem com os lançamentos do arquivo: %2 esperado(s) a %3 somando %4, %5 gravado(s) somando %6.</source>
        <translation>The items saved on %1 do not match the file&apos;s entries: %2 expected on %3 adding up to %4, %5 saved adding up to %6.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Data Inicial deve ser menor ou igual a Data Final. Por favor verifique.</source>
        <translation>ATTENTION! The start date must not be after the end date. Please check.</translation>
    </message>
    <message>
        <source>É necessário informar um arquivo para ser importado !</source>
        <translation>A file to import must be given!</translation>
    </message>
    <message>
        <source>Arquivo Inexistente !</source>
        <translation>File does not exist!</translation>
    </message>
    <message>
        <source>Arquivo Inválido! Código do Banco não Confere!</source>
        <translation>Invalid file! The bank code does not match!</translation>
    </message>
    <message>
        <source>Agência não configurada no Sistema!</source>
        <translation>Branch not set up in the system!</translation>
    </message>
    <message>
        <source>Conta Corrente não configurada no Sistema!</source>
        <translation>Bank account not set up in the system!</translation>
    </message>
    <message>
        <source>Histórico Bancário não configurado no Sistema!</source>
        <translation>Bank description not set up in the system!</translation>
    </message>
    <message>
        <source>Espécie de Movimento Inválida!</source>
        <translation>Invalid movement type!</translation>
    </message>
    <message>
        <source>Já Existe Extrato Bancário para essa Data e Conta!</source>
        <translation>A bank statement already exists for this date and account!</translation>
    </message>
    <message>
        <source>Voltar na tela principal e informar a Conta Corrente correta. </source>
        <translation>Go back to the main screen and enter the right bank account. </translation>
    </message>
    <message>
        <source>Estrutura do Arquivo inválida! </source>
        <translation>Invalid file structure! </translation>
    </message>
    <message>
        <source>Estrutura do arquivo inválida!</source>
        <translation>Invalid file structure!</translation>
    </message>
    <message>
        <source>Não existe dados para o período selecionado.! </source>
        <translation>There are no data for the selected period! </translation>
    </message>
    <message>
        <source>O arquivo termina antes de &lt;/OFX&gt;: está incompleto.</source>
        <translation>The file ends before &lt;/OFX&gt;: it is incomplete.</translation>
    </message>
    <message>
        <source>A transação não tem data de lançamento (DTPOSTED).</source>
        <translation>The transaction has no posting date (DTPOSTED).</translation>
    </message>
    <message>
        <source>A transação não tem valor (TRNAMT).</source>
        <translation>The transaction has no amount (TRNAMT).</translation>
    </message>
    <message>
        <source>O histórico (MEMO) da transação tem %1 caracteres; o limite é %2.</source>
        <translation>The transaction&apos;s description (MEMO) has %1 characters; the limit is %2.</translation>
    </message>
    <message>
        <source>O documento da transação tem %1 caracteres; o limite é %2.</source>
        <translation>The transaction&apos;s document has %1 characters; the limit is %2.</translation>
    </message>
    <message>
        <source>O código do banco &quot;%1&quot; não é um número válido.</source>
        <translation>The bank code &quot;%1&quot; is not a valid number.</translation>
    </message>
    <message>
        <source>O cabeçalho do arquivo declara %1 (ENCODING:%2, CHARSET:%3), mas o arquivo está em %4 e foi lido como %4.</source>
        <translation>The file&apos;s header declares %1 (ENCODING:%2, CHARSET:%3), but the file is in %4 and was read as %4.</translation>
    </message>
    <message>
        <source>Verificar se o banco informado no arquivo é o 237 - Bradesco. </source>
        <translation>Check that the bank in the file is 237 - Bradesco. </translation>
    </message>
    <message>
        <source>Verificar se o banco informado no arquivo é o 637 - Sofisa. </source>
        <translation>Check that the bank in the file is 637 - Sofisa. </translation>
    </message>
    <message>
        <source>O trailer do lote informa débitos de %1 e créditos de %2, mas os lançamentos do arquivo somam débitos de %3 e créditos de %4.</source>
        <translation>The batch trailer states debits of %1 and credits of %2, but the file&apos;s entries add up to debits of %3 and credits of %4.</translation>
    </message>
    <message>
        <source>A empresa %1 não está disponível: não existe, não tem parâmetros financeiros ou o usuário não tem permissão nela.</source>
        <translation>The company %1 is not available: it does not exist, has no financial parameters or the user has no right to it.</translation>
    </message>
    <message>
        <source>A conta %1 está inativa: extratos não podem ser importados para ela.</source>
        <translation>The account %1 is inactive: statements cannot be imported into it.</translation>
    </message>
    <message>
        <source>crédito</source>
        <translation>credit</translation>
    </message>
    <message>
        <source>débito</source>
        <translation>debit</translation>
    </message>
    <message>
        <source>tipo &quot;%1&quot;</source>
        <translation>type &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A Conta Corrente informada na tela é diferente da que está no arquivo (%1)!</source>
        <translation>The bank account entered on the screen is not the one in the file (%1)!</translation>
    </message>
    <message>
        <source>Cadastrar a Agência %1 no Cadastro de Agência. </source>
        <translation>Register the branch %1 in the branch register. </translation>
    </message>
    <message>
        <source>Cadastrar a Conta Corrente %1 no Cadastro de Conta Corrente. </source>
        <translation>Register the bank account %1 in the bank account register. </translation>
    </message>
    <message>
        <source>Cadastrar o Histórico Bancário Correspondente de %1 no Cadastro de Bancos na Guia Extrato Bancário, para o histórico %2</source>
        <translation>Register the matching bank description for %1 in the bank register, Bank statement tab, for the description %2</translation>
    </message>
    <message>
        <source>A Espécie de Movimento encontrada para o histórico %1 é %2. Esta não confere com a espécie %3 configurada no Sistema para o Histórico Correspondente %4. É necessário reconfigurar! </source>
        <translation>The movement type found for the description %1 is %2. It does not match the type %3 set in the system for the matching description %4. It must be set up again! </translation>
    </message>
    <message>
        <source>Histórico Bancário de %1 não configurado no Sistema!</source>
        <translation>Bank description for %1 not set up in the system!</translation>
    </message>
    <message>
        <source>Cadastrar o Histórico de %1 no Cadastro de Bancos na Guia Extrato Bancário para o campo %2, para o histórico %3</source>
        <translation>Register the description for %1 in the bank register, Bank statement tab, for the field %2, for the description %3</translation>
    </message>
    <message>
        <source>%1 e Banco %2.</source>
        <translation>%1 and bank %2.</translation>
    </message>
    <message>
        <source>Excluir o Extrato existente para a data %1 e Conta %2.</source>
        <translation>Delete the existing statement for the date %1 and account %2.</translation>
    </message>
    <message>
        <source>Processo Cancelado!<byte value="xd"/> ATENÇÃO: este arquivo contem lançamentos do(s) dia(s) %1 conciliado(s). É Necessário Desfazer a Conciliação Manualmente. Por favor verifique!</source>
        <translation>Process cancelled!
 ATTENTION: this file has entries of reconciled day(s) %1. The reconciliation must be undone by hand. Please check.</translation>
    </message>
    <message>
        <source>Já existe um Extrato Importado para a data %1 nesta mesma Conta Corrente! É necessário excluí-lo<byte value="xd"/>para conseguir importa-lo novamete! Por favor, verifique!</source>
        <translation>An imported statement already exists for the date %1 in this same bank account! It must be deleted
before it can be imported again. Please check.</translation>
    </message>
    <message>
        <source>Arquivo Importado com Sucesso!<byte value="xd"/> ATENÇÃO: este arquivo continha lançamentos do dia %1 e por isso a conciliação deste dia foi aberta, por favor, verifique o mesmo e o concilie novamente!</source>
        <translation>File imported successfully!
 ATTENTION: this file had entries of %1, so that day&apos;s reconciliation was reopened; please check it and reconcile it again.</translation>
    </message>
    <message>
        <source>A Espécie de Movimento %1 não foi Cadastrada. Por favor, verique!</source>
        <translation>The movement type %1 is not registered. Please check.</translation>
    </message>
    <message>
        <source>O arquivo parece ser do layout &quot;%1&quot;: escolha esse layout e importe de novo.</source>
        <translation>The file looks like the &quot;%1&quot; layout: choose that layout and import again.</translation>
    </message>
    <message>
        <source>Regra: &quot;%1&quot; (%2)</source>
        <translation>Rule: &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>prefixo</source>
        <translation>prefix</translation>
    </message>
    <message>
        <source>exata</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>Nenhuma regra classifica este histórico.</source>
        <translation>No rule classifies this description.</translation>
    </message>
    <message>
        <source>Sugestão: regra &quot;%1&quot; (%2 pontos), nova regra de prefixo &quot;%3&quot;. F9 aceita.</source>
        <translation>Suggestion: rule &quot;%1&quot; (%2 points), new prefix rule &quot;%3&quot;. F9 accepts.</translation>
    </message>
    <message>
        <source>Sugestão</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Aceita a regra sugerida para o histórico (F9)</source>
        <translation>Accepts the rule suggested for the description (F9)</translation>
    </message>
    <message>
        <source>Este histórico já é classificado pela regra &quot;%1&quot;.</source>
        <translation>This description is already classified by the rule &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nenhuma regra do banco se parece com este histórico.</source>
        <translation>No rule of the bank resembles this description.</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão para incluir regras de histórico do extrato no Cadastro de Bancos. A sugestão não foi gravada.</source>
        <translation>Operation not allowed! User: &quot;%1&quot; has no permission to add statement description rules in the Bank Register. The suggestion was not saved.</translation>
    </message>
    <message>
        <source>Gravar a nova regra de histórico do extrato?</source>
        <translation>Save the new statement description rule?</translation>
    </message>
    <message>
        <source>Banco: %1</source>
        <translation>Bank: %1</translation>
    </message>
    <message>
        <source>Texto: &quot;%1&quot;</source>
        <translation>Text: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Busca: prefixo</source>
        <translation>Search: prefix</translation>
    </message>
    <message>
        <source>Histórico bancário de crédito: %1</source>
        <translation>Credit bank history: %1</translation>
    </message>
    <message>
        <source>Histórico bancário de débito: %1</source>
        <translation>Debit bank history: %1</translation>
    </message>
    <message>
        <source>nenhum</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Copiada da regra &quot;%1&quot; (%2 pontos).</source>
        <translation>Copied from the rule &quot;%1&quot; (%2 points).</translation>
    </message>
    <message>
        <source>A regra &quot;%1&quot; já existe para o banco %2.</source>
        <translation>The rule &quot;%1&quot; already exists for bank %2.</translation>
    </message>
    <message>
        <source>Saldo inicial do arquivo %1 difere do saldo final do último extrato (%2) %3: faltam movimentos?</source>
        <translation>The file&apos;s opening balance %1 differs from the closing balance of the last statement (%2) %3: are movements missing?</translation>
    </message>
    <message>
        <source>Nenhum extrato de %1 a %2 (%3 dia(s) útil(eis), de segunda a sexta-feira) entre o último extrato (%4) e o primeiro dia do arquivo (%5): falta algum arquivo?</source>
        <translation>No statement from %1 to %2 (%3 business day(s), Monday to Friday) between the last statement (%4) and the file&apos;s first day (%5): is a file missing?</translation>
    </message>
</context>
<context>
    <name>siLang_F_ExtratoBancarioImportar</name>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Arquivos Texto (*.ret)|*.ret|Arquivos Texto (*.txt)|*.txt|Arquivos OFX (*.ofx)|*.ofx|Todos (*.*)|*.*</source>
        <translation>Text files (*.ret)|*.ret|Text files (*.txt)|*.txt|OFX files (*.ofx)|*.ofx|All (*.*)|*.*</translation>
    </message>
    <message>
        <source>Conta corrente %1 não cadastrada.</source>
        <translation>Bank account %1 is not registered.</translation>
    </message>
    <message>
        <source>Arquivos OFX (*.ofx)</source>
        <translation>OFX files (*.ofx)</translation>
    </message>
    <message>
        <source>Informe o arquivo do extrato a ser importado...</source>
        <translation>Give the statement file to import...</translation>
    </message>
    <message>
        <source>&amp;Layout TXT</source>
        <translation>TXT &amp;layout</translation>
    </message>
    <message>
        <source>Descrição do layout TXT</source>
        <translation>Description of the TXT layout</translation>
    </message>
    <message>
        <source>Arquivo </source>
        <translation>File </translation>
    </message>
    <message>
        <source>Pesquisa Número das Contas</source>
        <translation>Account number lookup</translation>
    </message>
    <message>
        <source>Layout do Arquivo</source>
        <translation>File layout</translation>
    </message>
    <message>
        <source>Padrão Febraban</source>
        <translation>Febraban standard</translation>
    </message>
    <message>
        <source>Opções de Importação</source>
        <translation>Import options</translation>
    </message>
    <message>
        <source>Toda movimentação do Arquivo</source>
        <translation>Every movement of the file</translation>
    </message>
    <message>
        <source>Somente período</source>
        <translation>Period only</translation>
    </message>
    <message>
        <source>Selecione o arquivo a ser importado</source>
        <translation>Choose the file to import</translation>
    </message>
    <message>
        <source>Informe a Data Inicial e a Data Final do período a ser importado.</source>
        <translation>Give the start and end dates of the period to import.</translation>
    </message>
</context>
<context>
    <name>siLang_F_ExtratoBancarioRelatorio</name>
    <message>
        <source>Imprime Extrato Bancário</source>
        <translation>Print bank statement</translation>
    </message>
    <message>
        <source>Listagem</source>
        <translation>Listing</translation>
    </message>
    <message>
        <source>Conferência</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>Solução</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Número de inconsistências encontradas: </source>
        <translation>Inconsistencies found: </translation>
    </message>
    <message>
        <source>Listagem Lançamento de Extrato Bancário</source>
        <translation>Bank statement entries listing</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Conta:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Lançamento</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Página </source>
        <translation>Page </translation>
    </message>
    <message>
        <source>Conferência Extrato Bancário</source>
        <translation>Bank statement check</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Conta Corrente:</source>
        <translation>Bank account:</translation>
    </message>
    <message>
        <source>Situação:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Objeto</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Valor Débito</source>
        <translation>Debit amount</translation>
    </message>
    <message>
        <source>Valor Crédito</source>
        <translation>Credit amount</translation>
    </message>
    <message>
        <source>Documento:</source>
        <translation>Document:</translation>
    </message>
    <message>
        <source>Número de inconsistências encontradas: %1</source>
        <translation>Inconsistencies found: %1</translation>
    </message>
    <message>
        <source>Usuário: %1</source>
        <translation>User: %1</translation>
    </message>
    <message>
        <source>Espécie de Movimento</source>
        <translation>Movement type</translation>
    </message>
    <message>
        <source>Com o gráfico do saldo diário</source>
        <translation>With the daily balance chart</translation>
    </message>
    <message>
        <source>A primeira página mostra o saldo diário da conta no período</source>
        <translation>The first page shows the account&apos;s daily balance over the period</translation>
    </message>
    <message>
        <source>Saldo Diário da Conta</source>
        <translation>Account&apos;s Daily Balance</translation>
    </message>
    <message>
        <source>Período: %1 a %2</source>
        <translation>Period: %1 to %2</translation>
    </message>
</context>
<context>
    <name>siLang_F_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection criteria</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Valor 2</source>
        <translation>Value 2</translation>
    </message>
    <message>
        <source>Conector</source>
        <translation>Connector</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Invalid date!

Valid format: DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the selection criteria!</translation>
    </message>
    <message>
        <source>Inserir critério</source>
        <translation>Insert criterion</translation>
    </message>
    <message>
        <source>Excluir critério</source>
        <translation>Delete criterion</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>Operador de pesquisa desconhecido: %1</source>
        <translation>Unknown search operator: %1</translation>
    </message>
    <message>
        <source>Comando sem a marca %1.</source>
        <translation>Statement without the mark %1.</translation>
    </message>
</context>
<context>
    <name>siLang_F_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a title&gt;</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show the details of the selected item</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the data of the query</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Show the chart of the query</translation>
    </message>
</context>
<context>
    <name>siLang_F_ParametroDuplicataFactoring</name>
    <message>
        <source>Detalhe Desconto Duplicata Factoring</source>
        <translation>Factoring invoice discount detail</translation>
    </message>
</context>
<context>
    <name>siLang_F_ParametroFechamentoFreteComissao</name>
    <message>
        <source>Detalhes Fechamento  Fretes e Comissões</source>
        <translation>Freight and commission closing details</translation>
    </message>
    <message>
        <source>Data Exibição Fluxo Caixa</source>
        <translation>Cash flow display date</translation>
    </message>
</context>
<context>
    <name>siLang_F_ParametroFinanceiro</name>
    <message>
        <source>Parâmetros Financeiro</source>
        <translation>Financial parameters</translation>
    </message>
</context>
<context>
    <name>siLang_F_ParametroFinanceiroDetalhe</name>
    <message>
        <source>Detalhe Parâmetro Financeiro</source>
        <translation>Financial parameters detail</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Liquidação Títulos</source>
        <translation>Bill settlement</translation>
    </message>
    <message>
        <source>Vencimentos</source>
        <translation>Due dates</translation>
    </message>
    <message>
        <source>Instruções</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Fluxo de Caixa</source>
        <translation>Cash flow</translation>
    </message>
    <message>
        <source>Conta Contábil para Conversão</source>
        <translation>Ledger account for conversion</translation>
    </message>
    <message>
        <source>Empenho para Conversão</source>
        <translation>Commitment for conversion</translation>
    </message>
    <message>
        <source>Títulos a Receber</source>
        <translation>Receivable bills</translation>
    </message>
    <message>
        <source>Obrigar preenchimento do campo Agente</source>
        <translation>Require the Agent field</translation>
    </message>
    <message>
        <source>Jurídico</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Perda Mercantil</source>
        <translation>Bad debt</translation>
    </message>
    <message>
        <source>Espécie Registro Duplicata</source>
        <translation>Invoice registration type</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Collection type</translation>
    </message>
    <message>
        <source>Juros Mora</source>
        <translation>Late interest</translation>
    </message>
    <message>
        <source>Obrigatório Objeto de Custo</source>
        <translation>Cost object required</translation>
    </message>
    <message>
        <source>Obrigatório Aprovação dos Títulos a Receber Manuais</source>
        <translation>Manual receivable bills need approval</translation>
    </message>
    <message>
        <source>Auto Texto Quando Reprovado</source>
        <translation>Auto text when rejected</translation>
    </message>
    <message>
        <source>Objeto Custo Orçamento</source>
        <translation>Budget cost object</translation>
    </message>
    <message>
        <source>Espécie Título Diferença Pagamento</source>
        <translation>Bill type for payment difference</translation>
    </message>
    <message>
        <source>Tipo Baixa Conversão</source>
        <translation>Conversion write-off type</translation>
    </message>
    <message>
        <source>Tipo de Baixa  utilizado para Boleto Complementar e Substituto.</source>
        <translation>Write-off type used for complementary and replacement bank slips.</translation>
    </message>
    <message>
        <source>Títulos a Pagar</source>
        <translation>Payable bills</translation>
    </message>
    <message>
        <source>Empresa Local Padrão</source>
        <translation>Default local company</translation>
    </message>
    <message>
        <source>Alterar Títulos já vistados ou aprovados</source>
        <translation>Change bills already checked or approved</translation>
    </message>
    <message>
        <source>Habilitar botão de não aprovação de títulos </source>
        <translation>Enable the bill rejection button </translation>
    </message>
    <message>
        <source>Utiliza Aprovação de Títulos a Pagar no Fechamento das Notas de Entrada</source>
        <translation>Approve payable bills when closing incoming invoices</translation>
    </message>
    <message>
        <source>Permite Aprovação de Títulos, Movimentação Bancária ou Instrução Conforme Hierarquia do Usuário</source>
        <translation>Allow approving bills, bank movements or instructions by the user&apos;s hierarchy</translation>
    </message>
    <message>
        <source>Permite Aprovação de Títulos Vencidos</source>
        <translation>Allow approving overdue bills</translation>
    </message>
    <message>
        <source>Data Inicio Ocorrências</source>
        <translation>Occurrences start date</translation>
    </message>
    <message>
        <source>Ocorrência para Adiantamento</source>
        <translation>Occurrence for advances</translation>
    </message>
    <message>
        <source>Emitir Mensagem de Saldo Adiantamento na Liquidação de Título</source>
        <translation>Show the advance balance when settling a bill</translation>
    </message>
    <message>
        <source>Produtos Financeiro</source>
        <translation>Financial products</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Bancário</source>
        <translation>Banking</translation>
    </message>
    <message>
        <source>Forma Composição Saldo Sem Cheque Pré</source>
        <translation>Balance without post-dated cheques by</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Compensação</source>
        <translation>Clearing</translation>
    </message>
    <message>
        <source>Bloquear alteração nos Extratos Bancários importados</source>
        <translation>Lock changes to imported bank statements</translation>
    </message>
    <message>
        <source>Cheques</source>
        <translation>Cheques</translation>
    </message>
    <message>
        <source>Espécie Cheque</source>
        <translation>Cheque type</translation>
    </message>
    <message>
        <source>Reimprimir Valor no Extenso</source>
        <translation>Reprint the amount in words</translation>
    </message>
    <message>
        <source>Negociação Desconto Título</source>
        <translation>Bill discount negotiation</translation>
    </message>
    <message>
        <source>Tipo Baixa Padrão</source>
        <translation>Default write-off type</translation>
    </message>
    <message>
        <source>Exceções por Factoring</source>
        <translation>Exceptions by factoring</translation>
    </message>
    <message>
        <source>Clientes</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Percentual Mora Diária</source>
        <translation>Daily late-fee percentage</translation>
    </message>
    <message>
        <source>Período de Consulta do Histórico</source>
        <translation>History lookup period</translation>
    </message>
    <message>
        <source>dias da data atual.</source>
        <translation>days from today.</translation>
    </message>
    <message>
        <source>Inicial</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Desde</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Anterior à</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Until</translation>
    </message>
    <message>
        <source>Após</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Crédito </source>
        <translation>Credit </translation>
    </message>
    <message>
        <source>Utiliza CISP</source>
        <translation>Uses CISP</translation>
    </message>
    <message>
        <source>Solicitar motivo de alteração do Limite de Crédito</source>
        <translation>Ask the reason for a credit limit change</translation>
    </message>
    <message>
        <source>Prazo de avaliação do crédito                    dias</source>
        <translation>Credit review period                    days</translation>
    </message>
    <message>
        <source> Sufixo Parcelas </source>
        <translation> Instalment suffix </translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Indicadores Econômicos</source>
        <translation>Economic indicators</translation>
    </message>
    <message>
        <source>Utiliza Índice Futuro</source>
        <translation>Uses future index</translation>
    </message>
    <message>
        <source>Movimentação</source>
        <translation>Movements</translation>
    </message>
    <message>
        <source>Limite dias futuro para Movimentações</source>
        <translation>Future days limit for movements</translation>
    </message>
    <message>
        <source>Formato E-mail / Web</source>
        <translation>E-mail / web format</translation>
    </message>
    <message>
        <source>Auto Texto Inadimplencia</source>
        <translation>Default auto text</translation>
    </message>
    <message>
        <source> Integração Boa Vista </source>
        <translation> Boa Vista integration </translation>
    </message>
    <message>
        <source>Código Cliente Boa Vista</source>
        <translation>Boa Vista customer code</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Utiliza Compensação Financeira (Encontro de Contas)</source>
        <translation>Uses financial netting (offsetting)</translation>
    </message>
    <message>
        <source>Inclusão</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Contas a Pagar</source>
        <translation>Accounts payable</translation>
    </message>
    <message>
        <source>Contas a Receber</source>
        <translation>Accounts receivable</translation>
    </message>
    <message>
        <source>Acréscimo 1</source>
        <translation>Surcharge 1</translation>
    </message>
    <message>
        <source>Acréscimo 2</source>
        <translation>Surcharge 2</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Juros</source>
        <translation>Interest</translation>
    </message>
    <message>
        <source>Outros Acresc.</source>
        <translation>Other surch.</translation>
    </message>
    <message>
        <source>Desconto 1</source>
        <translation>Discount 1</translation>
    </message>
    <message>
        <source>Desconto 2</source>
        <translation>Discount 2</translation>
    </message>
    <message>
        <source>Desconto Até</source>
        <translation>Discount until</translation>
    </message>
    <message>
        <source>Desconto Diário</source>
        <translation>Daily discount</translation>
    </message>
    <message>
        <source>Abatimento</source>
        <translation>Rebate</translation>
    </message>
    <message>
        <source>Liquidação com Vários Cheques</source>
        <translation>Settlement with several cheques</translation>
    </message>
    <message>
        <source>Agrupar Fornecedores no Mesmo Documento</source>
        <translation>Group suppliers in the same document</translation>
    </message>
    <message>
        <source>Utilizar Controle para Liberação de Pagamentos</source>
        <translation>Use payment release control</translation>
    </message>
    <message>
        <source>Permite Pagamento Antecipado</source>
        <translation>Allow early payment</translation>
    </message>
    <message>
        <source>Bloquear Pagamento c/ Valor acima do Valor Atualizado</source>
        <translation>Block payments above the updated amount</translation>
    </message>
    <message>
        <source>Selecionar Empresa Local conforme Conta Corrente Selecionada</source>
        <translation>Choose the local company by the selected bank account</translation>
    </message>
    <message>
        <source>Valor Limite Cobrança Tarifa</source>
        <translation>Fee charge limit amount</translation>
    </message>
    <message>
        <source>Auto texto quando reprovado</source>
        <translation>Auto text when rejected</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Daily late fee</translation>
    </message>
    <message>
        <source>Gerar Abatimento Comissão</source>
        <translation>Generate commission rebate</translation>
    </message>
    <message>
        <source>Juros Boleto</source>
        <translation>Bank slip interest</translation>
    </message>
    <message>
        <source>Gerar instrução de retirada do banco automaticamente</source>
        <translation>Generate the bank withdrawal instruction automatically</translation>
    </message>
    <message>
        <source>Código Instrução</source>
        <translation>Instruction code</translation>
    </message>
    <message>
        <source>Espécies de Título</source>
        <translation>Bill types</translation>
    </message>
    <message>
        <source>Espécie Título Conversão</source>
        <translation>Conversion bill type</translation>
    </message>
    <message>
        <source>Espécie Título Nota Promissória</source>
        <translation>Promissory note bill type</translation>
    </message>
    <message>
        <source>Histórico Troco Cheque</source>
        <translation>Cheque change description</translation>
    </message>
    <message>
        <source>Identificação Crédito</source>
        <translation>Credit identification</translation>
    </message>
    <message>
        <source>Data da Liquidação Crédito Indefinido</source>
        <translation>Settlement date of unidentified credit</translation>
    </message>
    <message>
        <source>Entrada do Crédito</source>
        <translation>Credit arrival</translation>
    </message>
    <message>
        <source>Identificação do Crédito</source>
        <translation>Credit identification</translation>
    </message>
    <message>
        <source>Acordos Comerciais</source>
        <translation>Trade agreements</translation>
    </message>
    <message>
        <source>Título a Receber</source>
        <translation>Receivable bill</translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation>Payable bill</translation>
    </message>
    <message>
        <source>Tipo de Baixa</source>
        <translation>Write-off type</translation>
    </message>
    <message>
        <source>Histórico Bancário</source>
        <translation>Bank narrative</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Comissão</source>
        <translation>Commission</translation>
    </message>
    <message>
        <source>Dia Previsto Para Comissões A Liberar</source>
        <translation>Expected day for commissions to release</translation>
    </message>
    <message>
        <source>Dia Previsto Para Comissões Liberadas</source>
        <translation>Expected day for released commissions</translation>
    </message>
    <message>
        <source>Considera Desconto do Título</source>
        <translation>Takes the bill&apos;s discount into account</translation>
    </message>
    <message>
        <source>Pagar/Receber</source>
        <translation>Payable/Receivable</translation>
    </message>
    <message>
        <source>Vencimento Original Número Dias Futuro Pagar</source>
        <translation>Future days of the original payable due date</translation>
    </message>
    <message>
        <source>Vencimento Original Número Dias Futuro Receber</source>
        <translation>Future days of the original receivable due date</translation>
    </message>
    <message>
        <source>Pagar</source>
        <translation>Payable</translation>
    </message>
    <message>
        <source>Dias Mínimos para Vencimento</source>
        <translation>Minimum days to due date</translation>
    </message>
    <message>
        <source>Permite prorrogação de vencimento na conversão de título a pagar   </source>
        <translation>Allow extending the due date when converting a payable bill   </translation>
    </message>
    <message>
        <source>Incluir Descrição do Item nas Observações do Título Pagar</source>
        <translation>Put the item&apos;s description in the payable bill&apos;s notes</translation>
    </message>
    <message>
        <source>Empenhos</source>
        <translation>Commitments</translation>
    </message>
    <message>
        <source>Usuários que Autorizam Vencimento menor que o permitido</source>
        <translation>Users who authorize due dates shorter than allowed</translation>
    </message>
    <message>
        <source>Utiliza controle de Vencimento em dias Fixos</source>
        <translation>Uses fixed-day due dates</translation>
    </message>
    <message>
        <source>Ocorrência que será utilizada para prorrogação do vencimento</source>
        <translation>Occurrence used to extend the due date</translation>
    </message>
    <message>
        <source>Ocorrência Pagar</source>
        <translation>Payable occurrence</translation>
    </message>
    <message>
        <source>Tipo de Instrução</source>
        <translation>Instruction type</translation>
    </message>
    <message>
        <source>Instrução Cobrança</source>
        <translation>Collection instruction</translation>
    </message>
    <message>
        <source>Instrução parcial s/envio para o Banco</source>
        <translation>Partial instruction not sent to the bank</translation>
    </message>
    <message>
        <source>Instrução integral s/envio para o Banco</source>
        <translation>Full instruction not sent to the bank</translation>
    </message>
    <message>
        <source>Instrução parcial c/envio para o Banco</source>
        <translation>Partial instruction sent to the bank</translation>
    </message>
    <message>
        <source>Instrução integral c/envio para o banco</source>
        <translation>Full instruction sent to the bank</translation>
    </message>
    <message>
        <source>Instrução de Bonificação</source>
        <translation>Bonus instruction</translation>
    </message>
    <message>
        <source>Instrução de Quebra de Peso e Classificação s/ envio para o Banco</source>
        <translation>Weight loss and grading instruction not sent to the bank</translation>
    </message>
    <message>
        <source>Instrução de Quebra de Peso e Classificação c/ envio para o Banco</source>
        <translation>Weight loss and grading instruction sent to the bank</translation>
    </message>
    <message>
        <source>Instrução com Abatimento Outra Venda s/ Envio ao Banco</source>
        <translation>Instruction with another sale&apos;s rebate not sent to the bank</translation>
    </message>
    <message>
        <source>Instrução com Abatimento Outra Venda c/ Envio ao Banco</source>
        <translation>Instruction with another sale&apos;s rebate sent to the bank</translation>
    </message>
    <message>
        <source>Convênio PDV</source>
        <translation>POS agreement</translation>
    </message>
    <message>
        <source>Alterar o Vencimento do Título ao Desativar o conveniado</source>
        <translation>Change the bill&apos;s due date when the member is deactivated</translation>
    </message>
    <message>
        <source>Instrução de Alteração do Vencimento</source>
        <translation>Due date change instruction</translation>
    </message>
    <message>
        <source>Instrução de Alteração do Vencimento Original</source>
        <translation>Original due date change instruction</translation>
    </message>
    <message>
        <source>Código Baixa Devolução Integral</source>
        <translation>Full return write-off code</translation>
    </message>
    <message>
        <source>Saldo Manual</source>
        <translation>Manual balance</translation>
    </message>
    <message>
        <source>Incluir Titulos a Pagar Pendentes de Visto/Aprovação</source>
        <translation>Include payable bills awaiting check/approval</translation>
    </message>
    <message>
        <source>Web Service</source>
        <translation>Web service</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Fechamento Fretes e Comissões</source>
        <translation>Freight and commission closing</translation>
    </message>
    <message>
        <source>Exceção por Entidade</source>
        <translation>Exception by entity</translation>
    </message>
    <message>
        <source>Dias Min. Vencimento</source>
        <translation>Min. days to due date</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Altera</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Dias Fixos Vencimento</source>
        <translation>Fixed due days</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Período Fechamento</source>
        <translation>Closing period</translation>
    </message>
    <message>
        <source>Dia Exibição Fluxo Caixa</source>
        <translation>Cash flow display day</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Copiar Exceção</source>
        <translation>Copy exception</translation>
    </message>
    <message>
        <source>Factoring</source>
        <translation>Factoring</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Write-off type</translation>
    </message>
    <message>
        <source>Adicionar Exceção Factoring</source>
        <translation>Add factoring exception</translation>
    </message>
    <message>
        <source>Alterar Exceção Factoring</source>
        <translation>Change factoring exception</translation>
    </message>
    <message>
        <source>Excluir Exceção Factoring</source>
        <translation>Delete factoring exception</translation>
    </message>
    <message>
        <source> a Último Dia Mês</source>
        <translation> to the last day of the month</translation>
    </message>
    <message>
        <source>Último Dia Mês</source>
        <translation>Last day of the month</translation>
    </message>
    <message>
        <source>/Mês Atual</source>
        <translation>/This month</translation>
    </message>
    <message>
        <source>/Próximo Mês</source>
        <translation>/Next month</translation>
    </message>
    <message>
        <source>Agência: </source>
        <translation>Branch: </translation>
    </message>
    <message>
        <source>Agênca:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source> Atenção </source>
        <translation> Attention </translation>
    </message>
    <message>
        <source>Necessita aprovação workflow para liquidação por cancelamento</source>
        <translation>Needs workflow approval for settlement by cancellation</translation>
    </message>
    <message>
        <source>ATENÇÃO! Auto Texto não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Auto text not found. Please check.</translation>
    </message>
    <message>
        <source>A instrução de cobrança informada não foi encontrada.</source>
        <translation>The collection instruction entered was not found.</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na instrução de cobrança: &quot;%2&quot;.  Por favor, verifique</source>
        <translation>Operation not allowed! The user &quot;%1&quot; has no right to the collection instruction &quot;%2&quot;. Please check</translation>
    </message>
    <message>
        <source>Empresa não localizada!<byte value="xd"/>Verifique se o código foi digitado corretamente.</source>
        <translation>Company not found!
Check that the code was typed correctly.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Título não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Bill type not found. Please check.</translation>
    </message>
    <message>
        <source>Para parametrizar um tipo de baixa de Devolução Integral, o tipo de baixa não pode estar configurado para operações no &quot;Contas a Pagar&quot;, &quot;Contas a Receber&quot; e também a &quot;Gerar Estorno Comissão&quot;! Verifique o cadastro de tipo de baixa!</source>
        <translation>To set a full-return write-off type, the write-off type cannot be set for &quot;Accounts payable&quot;, &quot;Accounts receivable&quot; or &quot;Generate commission reversal&quot; operations! Check the write-off type!</translation>
    </message>
    <message>
        <source>O Código do Auto texto informado não é válido para o campo &quot;Auto texto quando reprovado&quot;%1</source>
        <translation>The auto text code entered is not valid for the field &quot;Auto text when rejected&quot;%1</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o dia fixo de vencimento. Por favor verifique.</source>
        <translation>Attention! The fixed due day is required. Please check.</translation>
    </message>
    <message>
        <source>Atenção! O dia de vencimento deverá estar compreendido entre o dia 1 ao dia 31. Por favor verifique.</source>
        <translation>Attention! The due day must be from 1 to 31. Please check.</translation>
    </message>
    <message>
        <source>Atenção! O dia de vencimento (%1) já foi cadastrado. Por favor verifique.</source>
        <translation>Attention! The due day (%1) is already registered. Please check.</translation>
    </message>
    <message>
        <source>É Necessário Informar a Entidade!</source>
        <translation>The entity must be given!</translation>
    </message>
    <message>
        <source>É Necessário Informar somente frete de compras ou de vendas!</source>
        <translation>Give either purchase or sales freight only!</translation>
    </message>
    <message>
        <source>Factoring não pode estar vazio, informe !</source>
        <translation>Factoring cannot be empty, fill it in!</translation>
    </message>
    <message>
        <source>Tipo de Baixa não pode estar vazio, informe !</source>
        <translation>Write-off type cannot be empty, fill it in!</translation>
    </message>
    <message>
        <source>Factoring não permitido, já cadastrado no Brelwick. !</source>
        <translation>Factoring not allowed, already registered in Brelwick!</translation>
    </message>
    <message>
        <source>Fechamento de Comissão já cadastrado para este período, empresa, entidade e tipo!</source>
        <translation>Commission closing already registered for this period, company, entity and type!</translation>
    </message>
    <message>
        <source>Deseja copiar a Exceção?</source>
        <translation>Copy the exception?</translation>
    </message>
    <message>
        <source>É Necessário selecionar um registro!</source>
        <translation>A record must be selected!</translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Entidade não localizada!</source>
        <translation>Entity not found!</translation>
    </message>
    <message>
        <source>Factoring não localizado, ou não cadastrado no Brelwick. !</source>
        <translation>Factoring not found or not registered in Brelwick!</translation>
    </message>
    <message>
        <source>Tipo de baixa não localizado, ou não cadastrado no Brelwick. !</source>
        <translation>Write-off type not found or not registered in Brelwick!</translation>
    </message>
    <message>
        <source>Conta não cadastrada para esta empresa!</source>
        <translation>Account not registered for this company!</translation>
    </message>
    <message>
        <source>Tipo de Baixa não Cadastrado no Sistema, ou não configurado como Receber e o Tipo &quot;Banco&quot; ou &quot;Cancelamento&quot; </source>
        <translation>Write-off type not registered in the system, or not set as Receivable of type &quot;Bank&quot; or &quot;Cancellation&quot; </translation>
    </message>
    <message>
        <source>Histórico Bancário não cadastrado no Sistema! </source>
        <translation>Bank description not registered in the system! </translation>
    </message>
    <message>
        <source>Indice não cadastrado no Sistema!</source>
        <translation>Index not registered in the system!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Código Instrunção Cobrança não localizada. Por favor verifique.</source>
        <translation>ATTENTION! Collection instruction code not found. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Ocorrência Pagar não localizada. Por favor verifique.</source>
        <translation>Attention! Payable occurrence not found. Please check.</translation>
    </message>
    <message>
        <source>acréscimo 1 (Contas a Pagar)</source>
        <translation>surcharge 1 (Accounts payable)</translation>
    </message>
    <message>
        <source>acréscimo 2 (Contas a Pagar)</source>
        <translation>surcharge 2 (Accounts payable)</translation>
    </message>
    <message>
        <source>desconto 1 (Contas a Pagar)</source>
        <translation>discount 1 (Accounts payable)</translation>
    </message>
    <message>
        <source>desconto 2 (Contas a Pagar)</source>
        <translation>discount 2 (Accounts payable)</translation>
    </message>
    <message>
        <source>acréscimo 1 (Contas a Receber)</source>
        <translation>surcharge 1 (Accounts receivable)</translation>
    </message>
    <message>
        <source>acréscimo 2 (Contas a Receber)</source>
        <translation>surcharge 2 (Accounts receivable)</translation>
    </message>
    <message>
        <source>desconto 1 (Contas a Receber)</source>
        <translation>discount 1 (Accounts receivable)</translation>
    </message>
    <message>
        <source>desconto 2 (Contas a Receber)</source>
        <translation>discount 2 (Accounts receivable)</translation>
    </message>
    <message>
        <source>Juros Boleto (Contas a Receber)</source>
        <translation>Bank slip interest (Accounts receivable)</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Empresa não informada, verifique!</source>
        <translation>Company not given, please check!</translation>
    </message>
    <message>
        <source>Empresa não cadastrada ou não permitida para o usuário, verifique!</source>
        <translation>Company not registered or not allowed for the user, please check!</translation>
    </message>
    <message>
        <source>A conta %1 não é do último nível !</source>
        <translation>The account %1 is not of the last level!</translation>
    </message>
    <message>
        <source>O Campo &quot;%1&quot; não pode ficar em branco.</source>
        <translation>The field &quot;%1&quot; cannot be left blank.</translation>
    </message>
    <message>
        <source>Código Baixa de Devolução Integral Inválido !</source>
        <translation>Invalid full return write-off code!</translation>
    </message>
    <message>
        <source>O campo %1 (%2) não poderá estar selecionado para o %3 1 e %3 2 ao mesmo tempo!</source>
        <translation>The field %1 (%2) cannot be selected for %3 1 and %3 2 at the same time!</translation>
    </message>
    <message>
        <source>O campo Separador Sufixo (Contas a Receber) não pode ser vazio! Desejá que esse campo seja preenchido com o padrão &apos;-&apos;?</source>
        <translation>The Suffix separator field (Accounts receivable) cannot be empty! Fill it with the default &apos;-&apos;?</translation>
    </message>
    <message>
        <source>O campo Formato Sufixo (Contas a Receber) não pode ser vazio! Desejá que esse campo seja preenchido com o padrão &apos;999&apos;?</source>
        <translation>The Suffix format field (Accounts receivable) cannot be empty! Fill it with the default &apos;999&apos;?</translation>
    </message>
    <message>
        <source>O formato informado para o Sufixo das Parcelas não é válido! Favor corrigir para continuar! </source>
        <translation>The instalment suffix format is not valid! Please correct it to continue. </translation>
    </message>
    <message>
        <source>ATENÇÃO! Auto Texto Quando Reprovado não informado. Por favor verifique.</source>
        <translation>ATTENTION! Auto text when rejected not given. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Auto Texto Quando Reprovado não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Auto text when rejected not found. Please check.</translation>
    </message>
    <message>
        <source>Tipo Baixa Conversão não encontrado! </source>
        <translation>Conversion write-off type not found! </translation>
    </message>
    <message>
        <source>O Tipo Baixa Conversão precisa estar configurado para operações no &quot;Contas a Receber&quot;! Por favor, verifique! </source>
        <translation>The conversion write-off type must be set for &quot;Accounts receivable&quot; operations! Please check. </translation>
    </message>
    <message>
        <source>O Tipo Baixa Conversão precisa ser do Tipo Conversão! Por favor, verifique! </source>
        <translation>The conversion write-off type must be of the Conversion type! Please check. </translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a quantidade de dias do Prazo de avaliação do crédito.</source>
        <translation>Attention! The number of days of the credit review period is required.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Ocorrência Pagar referênte ao controle de vencimento em dias fixos.</source>
        <translation>Attention! The payable occurrence of the fixed-day due date control is required.</translation>
    </message>
    <message>
        <source>Atenção! Ocorrência Pagar do controle de vencimento em dias fixos não localizado. Por favor verifique.</source>
        <translation>Attention! Payable occurrence of the fixed-day due date control not found. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar os Dias Fixos Vencimento. Por favor verifique.</source>
        <translation>Attention! The fixed due days are required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Código Instrução de Retirada no Banco não foi informado.
Por favor verifique.</source>
        <translation>ATTENTION! The bank withdrawal instruction code was not given.
Please check.</translation>
    </message>
    <message>
        <source>A instrução de retirada do banco aqui informada não é a mesma informada nos Parametros de Venda para Cancelamento de Nota 
%1 - %2.
Confirmar a operação?</source>
        <translation>The bank withdrawal instruction given here is not the one in the sales parameters for invoice cancellation 
%1 - %2.
Confirm the operation?</translation>
    </message>
    <message>
        <source>Erro: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Permite Modificar:</source>
        <translation>Allow changing:</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
</context>
<context>
    <name>siLang_F_ParametroFinanceiroDetalheEmpenho</name>
    <message>
        <source>Detalhes Empenho</source>
        <translation>Commitment details</translation>
    </message>
    <message>
        <source>Dias Minimo para Vencimento</source>
        <translation>Minimum days to due date</translation>
    </message>
</context>
<context>
    <name>siLang_F_PesquisaGlobal</name>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
</context>
<context>
    <name>siLang_F_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Give one of the states, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
    <message>
        <source>Descricao</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Número Conta</source>
        <translation>Account number</translation>
    </message>
    <message>
        <source>Codigo</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Cost object</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost object</translation>
    </message>
    <message>
        <source>D/C</source>
        <translation>D/C</translation>
    </message>
    <message>
        <source>Assunto</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativo</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <source>Gerar Estorno Comissão</source>
        <translation>Generate commission reversal</translation>
    </message>
</context>
<context>
    <name>siLang_F_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Salvar &amp;PDF</source>
        <translation>Save &amp;PDF</translation>
    </message>
    <message>
        <source>Salvar o relatório em arquivo PDF</source>
        <translation>Save the report as a PDF file</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Folha</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; is not a valid whole number</translation>
    </message>
    <message>
        <source>Não foi possível gerar o PDF.</source>
        <translation>The PDF could not be generated.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>The file &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <source>A impressora &quot;%1&quot; não aceitou o relatório.</source>
        <translation>The printer &quot;%1&quot; did not accept the report.</translation>
    </message>
    <message>
        <source>A impressora &quot;%1&quot; parou no meio do relatório.</source>
        <translation>The printer &quot;%1&quot; stopped in the middle of the report.</translation>
    </message>
    <message>
        <source>A impressora &quot;%1&quot; não concluiu o relatório.</source>
        <translation>The printer &quot;%1&quot; did not finish the report.</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Salvar relatório</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf);;Todos os arquivos (*)</source>
        <translation>PDF files (*.pdf);;All files (*)</translation>
    </message>
</context>
<context>
    <name>siLang_F_Print_Form5</name>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>Exibir o relatório em vídeo</source>
        <translation>Show the report on screen</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Envia</source>
        <translation>S&amp;end</translation>
    </message>
    <message>
        <source>Enviar E-mail</source>
        <translation>Send e-mail</translation>
    </message>
</context>
<context>
    <name>siLang_F_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting inconsistencies</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>List of posting inconsistencies</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Emissão: </source>
        <translation>Issued: </translation>
    </message>
    <message>
        <source>Pag.: </source>
        <translation>Page: </translation>
    </message>
    <message>
        <source>Total:%1</source>
        <translation>Total:%1</translation>
    </message>
</context>
<context>
    <name>siLang_F_ProgressoImportacao</name>
    <message>
        <source>Interromper e desfazer a importação</source>
        <translation>Stop and undo the import</translation>
    </message>
    <message>
        <source>Cancelando...</source>
        <translation>Cancelling...</translation>
    </message>
    <message>
        <source>Lendo o arquivo</source>
        <translation>Reading the file</translation>
    </message>
    <message>
        <source>Preparando os lançamentos</source>
        <translation>Preparing the entries</translation>
    </message>
    <message>
        <source>Verificando os lançamentos</source>
        <translation>Checking the entries</translation>
    </message>
    <message>
        <source>Gravando o extrato</source>
        <translation>Saving the statement</translation>
    </message>
    <message>
        <source>%1...  %2 de %3</source>
        <translation>%1...  %2 of %3</translation>
    </message>
    <message>
        <source>%1...</source>
        <translation>%1...</translation>
    </message>
</context>
<context>
    <name>siLang_Modulo</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from this computer&apos;s.</translation>
    </message>
    <message>
        <source>O módulo financeiro ainda não recebeu a conexão do host (DBSync): a tela não foi aberta.</source>
        <translation>The finance module has not received the host&apos;s connection yet (DBSync): the screen was not opened.</translation>
    </message>
    <message>
        <source>O módulo financeiro já foi finalizado (LibExit): chame DBSync antes de abrir uma tela.</source>
        <translation>The finance module was already finalized (LibExit): call DBSync before opening a screen.</translation>
    </message>
</context>
<context>
    <name>siLang_Toolkit</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Abortar</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>&amp;Repetir</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Ignorar</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>N&amp;ão para todos</source>
        <translation>N&amp;o to all</translation>
    </message>
    <message>
        <source>Sim para &amp;todos</source>
        <translation>Yes to &amp;all</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&lt;Nenhum dado para exibir&gt;</source>
        <translation>&lt;No data to display&gt;</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>(nenhum)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>(Falha ao exibir o erro: %1)</source>
        <translation>(Failure showing the error: %1)</translation>
    </message>
    <message>
        <source>E&amp;xportar...</source>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Arquivo CSV (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Planilha XLSX (*.xlsx)</source>
        <translation>XLSX spreadsheet (*.xlsx)</translation>
    </message>
    <message>
        <source>Informe um arquivo .csv ou .xlsx: %1</source>
        <translation>Choose a .csv or .xlsx file: %1</translation>
    </message>
    <message>
        <source>Não foi possível gerar a planilha: %1</source>
        <translation>The spreadsheet could not be made: %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>The file &quot;%1&quot; could not be written: %2</translation>
    </message>
</context>
<context>
    <name>siLang_Valores</name>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Conciliado</source>
        <translation>Reconciled</translation>
    </message>
    <message>
        <source>Divergente</source>
        <translation>Mismatched</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Frete Compra</source>
        <translation>Purchase freight</translation>
    </message>
    <message>
        <source>Frete Venda</source>
        <translation>Sales freight</translation>
    </message>
    <message>
        <source>Comissão Compra</source>
        <translation>Purchase commission</translation>
    </message>
    <message>
        <source>Comissão Venda</source>
        <translation>Sales commission</translation>
    </message>
    <message>
        <source>%1 a Último Dia Mês</source>
        <translation>%1 to the last day of the month</translation>
    </message>
    <message>
        <source>%1/Mês Atual</source>
        <translation>%1/this month</translation>
    </message>
    <message>
        <source>%1/Próximo Mês</source>
        <translation>%1/next month</translation>
    </message>
</context>
</TS>
