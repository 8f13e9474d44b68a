<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>siLang_F_DemoBanco</name>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Bancos</source>
        <translation>Bancos</translation>
    </message>
    <message>
        <source>Informe o código do banco.</source>
        <translation>Informe el código del banco.</translation>
    </message>
    <message>
        <source>Informe o nome do banco.</source>
        <translation>Informe el nombre del banco.</translation>
    </message>
</context>
<context>
    <name>siLang_F_DetailGrid5</name>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
    <message>
        <source>A consulta %1 não tem banco de dados.</source>
        <translation>La consulta %1 no tiene base de datos.</translation>
    </message>
</context>
<context>
    <name>siLang_F_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un registro nuevo</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Elimina el registro actual</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Búsqueda</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
    <message>
        <source>A listagem &quot;%1&quot; ainda não está disponível nesta versão.</source>
        <translation>El listado &quot;%1&quot; todavía no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>siLang_F_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Registro já cadastrado! Já existe um registro com esta mesma chave.</source>
        <translation>¡Registro ya existente! Ya hay un registro con esta misma clave.</translation>
    </message>
    <message>
        <source>Registro em uso por outro usuário! Aguarde alguns instantes e tente novamente.</source>
        <translation>¡Registro en uso por otro usuario! Espere unos instantes e intente de nuevo.</translation>
    </message>
    <message>
        <source>Conflito com a operação de outro usuário! A operação foi cancelada; tente novamente.</source>
        <translation>¡Conflicto con la operación de otro usuario! La operación fue cancelada; intente de nuevo.</translation>
    </message>
    <message>
        <source>Campo inexistente no banco de dados! Comunique o suporte.</source>
        <translation>¡Campo inexistente en la base de datos! Comuníquese con soporte.</translation>
    </message>
    <message>
        <source>Tabela ou visão inexistente no banco de dados! Comunique o suporte.</source>
        <translation>¡Tabla o vista inexistente en la base de datos! Comuníquese con soporte.</translation>
    </message>
    <message>
        <source>Usuário sem permissão para realizar esta operação!</source>
        <translation>¡Usuario sin permiso para realizar esta operación!</translation>
    </message>
    <message>
        <source>Campo obrigatório não informado! Preencha todos os campos obrigatórios antes de gravar.</source>
        <translation>¡Campo obligatorio no informado! Complete todos los campos obligatorios antes de grabar.</translation>
    </message>
    <message>
        <source>Nenhum registro encontrado!</source>
        <translation>¡Ningún registro encontrado!</translation>
    </message>
    <message>
        <source>Campo obrigatório não pode ficar em branco! Informe um valor para o campo.</source>
        <translation>¡El campo obligatorio no puede quedar en blanco! Informe un valor para el campo.</translation>
    </message>
    <message>
        <source>A consulta retornou mais de um registro onde era esperado apenas um! Comunique o suporte.</source>
        <translation>¡La consulta devolvió más de un registro donde se esperaba solo uno! Comuníquese con soporte.</translation>
    </message>
    <message>
        <source>Valor numérico maior que o permitido para o campo! Verifique o valor informado.</source>
        <translation>¡Valor numérico mayor que el permitido para el campo! Verifique el valor informado.</translation>
    </message>
    <message>
        <source>Divisão por zero! Verifique os valores informados.</source>
        <translation>¡División por cero! Verifique los valores informados.</translation>
    </message>
    <message>
        <source>Número inválido! O campo aceita somente números.</source>
        <translation>¡Número inválido! El campo acepta solo números.</translation>
    </message>
    <message>
        <source>Data inválida! Informe a data no formato DD/MM/AAAA.</source>
        <translation>¡Fecha inválida! Informe la fecha en el formato DD/MM/AAAA.</translation>
    </message>
    <message>
        <source>Mês inválido! O mês da data deve estar entre 1 e 12.</source>
        <translation>¡Mes inválido! El mes de la fecha debe estar entre 1 y 12.</translation>
    </message>
    <message>
        <source>Dia inválido! O dia deve estar entre 1 e o último dia do mês.</source>
        <translation>¡Día inválido! El día debe estar entre 1 y el último día del mes.</translation>
    </message>
    <message>
        <source>Data inválida! Foi encontrado um caractere não numérico onde se esperava um número.</source>
        <translation>¡Fecha inválida! Se encontró un carácter no numérico donde se esperaba un número.</translation>
    </message>
    <message>
        <source>Data inválida! A data não confere com o formato DD/MM/AAAA.</source>
        <translation>¡Fecha inválida! La fecha no coincide con el formato DD/MM/AAAA.</translation>
    </message>
    <message>
        <source>Valor não permitido para o campo! Verifique os dados informados.</source>
        <translation>¡Valor no permitido para el campo! Verifique los datos informados.</translation>
    </message>
    <message>
        <source>Código informado não está cadastrado! Verifique os códigos informados.</source>
        <translation>¡El código informado no está registrado! Verifique los códigos informados.</translation>
    </message>
    <message>
        <source>Registro possui dependentes e não pode ser excluído!</source>
        <translation>¡El registro tiene dependientes y no puede eliminarse!</translation>
    </message>
    <message>
        <source>Valor inválido para o campo! Verifique o tamanho e o tipo do valor informado.</source>
        <translation>¡Valor inválido para el campo! Verifique el tamaño y el tipo del valor informado.</translation>
    </message>
    <message>
        <source>Valor informado é maior que o tamanho permitido para o campo!</source>
        <translation>¡El valor informado es mayor que el tamaño permitido para el campo!</translation>
    </message>
</context>
<context>
    <name>siLang_F_ExtratoBancario</name>
    <message>
        <source>Lançamento de Extrato Bancário</source>
        <translation>Registro de extracto bancario</translation>
    </message>
    <message>
        <source>I&amp;mportar</source>
        <translation>I&amp;mportar</translation>
    </message>
    <message>
        <source>Importar Extrato Bancário</source>
        <translation>Importar extracto bancario</translation>
    </message>
    <message>
        <source>Desfazer Importar</source>
        <translation>Deshacer importación</translation>
    </message>
    <message>
        <source>&amp;Desfazer Conciliação</source>
        <translation>&amp;Deshacer conciliación</translation>
    </message>
    <message>
        <source>Pesquisa a conta corrente (F3)</source>
        <translation>Busca la cuenta corriente (F3)</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta corriente</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Total Débito</source>
        <translation>Total débito</translation>
    </message>
    <message>
        <source>Total Crédito</source>
        <translation>Total crédito</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Lançamentos</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Usuario de creación</translation>
    </message>
    <message>
        <source>Dt Conciliação</source>
        <translation>Fecha conciliación</translation>
    </message>
    <message>
        <source>Usuário Conciliação</source>
        <translation>Usuario conciliación</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Conta não encontrada! Por favor, verifique!</source>
        <translation>¡Cuenta no encontrada! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Conta não encontrada ou não pertence a esta empresa! Por favor, verifique!</source>
        <translation>¡Cuenta no encontrada o no pertenece a esta empresa! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Deseja desfazer a importação do arquivo de extrato bancário do dia : %1</source>
        <translation>¿Desea deshacer la importación del archivo de extracto bancario del día: %1</translation>
    </message>
    <message>
        <source>Exclusão do extrato bancário concluído! </source>
        <translation>¡Eliminación del extracto bancario concluida! </translation>
    </message>
    <message>
        <source>Deseja desfazer a conciliação?</source>
        <translation>¿Desea deshacer la conciliación?</translation>
    </message>
</context>
<context>
    <name>siLang_F_ExtratoBancarioDetalhe</name>
    <message>
        <source>Pesquisa (F3)</source>
        <translation>Búsqueda (F3)</translation>
    </message>
    <message>
        <source>Detalhes Lançamento de Extrato Bancário</source>
        <translation>Detalles del registro de extracto bancario</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Conciliado</source>
        <translation>Conciliado</translation>
    </message>
    <message>
        <source>Divergente</source>
        <translation>Divergente</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Obj. Custo</source>
        <translation>Obj. costo</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Inclui itens de Critério</source>
        <translation>Incluye ítems de criterio</translation>
    </message>
    <message>
        <source>Altera item de Critério</source>
        <translation>Modifica ítem de criterio</translation>
    </message>
    <message>
        <source>Exclui item de Critério</source>
        <translation>Elimina ítem de criterio</translation>
    </message>
    <message>
        <source>Não existe nenhum registro para ser excluído!</source>
        <translation>¡No hay ningún registro para eliminar!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Valor inválido. !</source>
        <translation>¡Valor inválido!</translation>
    </message>
    <message>
        <source>Empenho não permitido!<byte value="xd"/>O Histórico informado gera Movimento Bancário porém o Empenho não permite essa geração.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado ou não pertence ao empenho informado !</source>
        <translation>¡Objeto de costo no registrado o no pertenece al compromiso informado!</translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado ou não pertence à Conta Contábil informada !</source>
        <translation>¡Objeto de costo no registrado o no pertenece a la cuenta contable informada!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de costo no permitido para esta cuenta contable! Verifique la tabla de prorrateo. </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta contable inválida, no pertenece a la empresa o no es visible en el módulo financiero! Es necesario configurarla en el plan de cuentas. </translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta contable</translation>
    </message>
    <message>
        <source>O Extrato Bancário não está em aberto. O Histórico não pode ser alterado. !</source>
        <translation>¡El extracto bancario no está abierto! El concepto no puede modificarse.</translation>
    </message>
    <message>
        <source>Histórico Bancário inexistente !</source>
        <translation>¡Concepto bancario inexistente!</translation>
    </message>
    <message>
        <source>O Histórico não pode ser alterado pois o novo historico Gera Crédito Indefinido, divergindo do anterior! Faça um novo lançamento</source>
        <translation>¡El concepto no puede modificarse porque el nuevo concepto genera crédito indefinido, a diferencia del anterior! Haga un nuevo registro</translation>
    </message>
    <message>
        <source>O Histórico não pode ser alterado pois o novo historico Não Gera Crédito Indefinido, divergindo do anterior! Faça um novo lançamento</source>
        <translation>¡El concepto no puede modificarse porque el nuevo concepto no genera crédito indefinido, a diferencia del anterior! Haga un nuevo registro</translation>
    </message>
    <message>
        <source>Empenho não encontrado!!</source>
        <translation>¡Compromiso no encontrado!</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>¡Compromiso desactivado!</translation>
    </message>
    <message>
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>¡Compromiso no activado para Finanzas!</translation>
    </message>
    <message>
        <source>Cliente não encontrado!</source>
        <translation>¡Cliente no encontrado!</translation>
    </message>
</context>
<context>
    <name>siLang_F_ExtratoBancarioImportacaoExtrato</name>
    <message>
        <source>Importação de Extrato</source>
        <translation>Importación de extracto</translation>
    </message>
    <message>
        <source>&amp;Inconsistências</source>
        <translation>&amp;Inconsistencias</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Relatório de Inconsistências</source>
        <translation>Informe de inconsistencias</translation>
    </message>
    <message>
        <source>Sem Inconsistência</source>
        <translation>Sin inconsistencia</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Processo Cancelado!</source>
        <translation>¡Proceso cancelado!</translation>
    </message>
    <message>
        <source>Processo Cancelado!<byte value="xd"/></source>
        <translation>¡Proceso cancelado!</translation>
    </message>
    <message>
        <source>Extrato Importado com Inconsistências! Por favor verifique!</source>
        <translation>¡Extracto importado con inconsistencias! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Extrato Importado com Sucesso!</source>
        <translation>¡Extracto importado con éxito!</translation>
    </message>
    <message>
        <source>Não existe Inconsistências</source>
        <translation>No hay inconsistencias</translation>
    </message>
    <message>
        <source>Arquivo Importado com Sucesso! </source>
        <translation>¡Archivo importado con éxito! </translation>
    </message>
    <message>
        <source>Deseja realmente sair sem gravar o extrato importado?</source>
        <translation>¿Desea realmente salir sin grabar el extracto importado?</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo importado %1: %2</source>
        <translation>No fue posible leer el archivo importado %1: %2</translation>
    </message>
    <message>
        <source>Os itens gravados no dia %1 não conferem com os lançamentos do arquivo: %2 esperado(s) a %3 somando %4, %5 gravado(s) somando %6.</source>
        <translation>Los ítems grabados el día %1 no coinciden con los movimientos del archivo: %2 esperado(s) en %3 que suman %4, %5 grabado(s) que suman %6.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Data Inicial deve ser menor ou igual a Data Final. Por favor verifique.</source>
        <translation>¡ATENCIÓN! La fecha inicial debe ser menor o igual a la fecha final. Por favor, verifique.</translation>
    </message>
    <message>
        <source>É necessário informar um arquivo para ser importado !</source>
        <translation>¡Es necesario informar un archivo para importar!</translation>
    </message>
    <message>
        <source>Arquivo Inexistente !</source>
        <translation>¡Archivo inexistente!</translation>
    </message>
    <message>
        <source>Arquivo Inválido! Código do Banco não Confere!</source>
        <translation>¡Archivo inválido! El código del banco no coincide.</translation>
    </message>
    <message>
        <source>Agência não configurada no Sistema!</source>
        <translation>¡Agencia no configurada en el sistema!</translation>
    </message>
    <message>
        <source>Conta Corrente não configurada no Sistema!</source>
        <translation>¡Cuenta corriente no configurada en el sistema!</translation>
    </message>
    <message>
        <source>Histórico Bancário não configurado no Sistema!</source>
        <translation>¡Concepto bancario no configurado en el sistema!</translation>
    </message>
    <message>
        <source>Espécie de Movimento Inválida!</source>
        <translation>¡Tipo de movimiento inválido!</translation>
    </message>
    <message>
        <source>Já Existe Extrato Bancário para essa Data e Conta!</source>
        <translation>¡Ya existe un extracto bancario para esa fecha y cuenta!</translation>
    </message>
    <message>
        <source>Voltar na tela principal e informar a Conta Corrente correta. </source>
        <translation>Volver a la pantalla principal e informar la cuenta corriente correcta. </translation>
    </message>
    <message>
        <source>Estrutura do Arquivo inválida! </source>
        <translation>¡Estructura del archivo inválida! </translation>
    </message>
    <message>
        <source>Estrutura do arquivo inválida!</source>
        <translation>¡Estructura del archivo inválida!</translation>
    </message>
    <message>
        <source>Não existe dados para o período selecionado.! </source>
        <translation>¡No hay datos para el período seleccionado! </translation>
    </message>
    <message>
        <source>O arquivo termina antes de &lt;/OFX&gt;: está incompleto.</source>
        <translation>El archivo termina antes de &lt;/OFX&gt;: está incompleto.</translation>
    </message>
    <message>
        <source>A transação não tem data de lançamento (DTPOSTED).</source>
        <translation>La transacción no tiene fecha de registro (DTPOSTED).</translation>
    </message>
    <message>
        <source>A transação não tem valor (TRNAMT).</source>
        <translation>La transacción no tiene valor (TRNAMT).</translation>
    </message>
    <message>
        <source>O histórico (MEMO) da transação tem %1 caracteres; o limite é %2.</source>
        <translation>El concepto (MEMO) de la transacción tiene %1 caracteres; el límite es %2.</translation>
    </message>
    <message>
        <source>O documento da transação tem %1 caracteres; o limite é %2.</source>
        <translation>El documento de la transacción tiene %1 caracteres; el límite es %2.</translation>
    </message>
    <message>
        <source>O código do banco &quot;%1&quot; não é um número válido.</source>
        <translation>El código del banco &quot;%1&quot; no es un número válido.</translation>
    </message>
    <message>
        <source>O cabeçalho do arquivo declara %1 (ENCODING:%2, CHARSET:%3), mas o arquivo está em %4 e foi lido como %4.</source>
        <translation>El encabezado del archivo declara %1 (ENCODING:%2, CHARSET:%3), pero el archivo está en %4 y fue leído como %4.</translation>
    </message>
    <message>
        <source>Verificar se o banco informado no arquivo é o 237 - Bradesco. </source>
        <translation>Verificar si el banco informado en el archivo es el 237 - Bradesco. </translation>
    </message>
    <message>
        <source>Verificar se o banco informado no arquivo é o 637 - Sofisa. </source>
        <translation>Verificar si el banco informado en el archivo es el 637 - Sofisa. </translation>
    </message>
    <message>
        <source>O trailer do lote informa débitos de %1 e créditos de %2, mas os lançamentos do arquivo somam débitos de %3 e créditos de %4.</source>
        <translation>El trailer del lote informa débitos de %1 y créditos de %2, pero los movimientos del archivo suman débitos de %3 y créditos de %4.</translation>
    </message>
    <message>
        <source>A empresa %1 não está disponível: não existe, não tem parâmetros financeiros ou o usuário não tem permissão nela.</source>
        <translation>La empresa %1 no está disponible: no existe, no tiene parámetros financieros o el usuario no tiene permiso en ella.</translation>
    </message>
    <message>
        <source>A conta %1 está inativa: extratos não podem ser importados para ela.</source>
        <translation>La cuenta %1 está inactiva: no se pueden importar extractos para ella.</translation>
    </message>
    <message>
        <source>crédito</source>
        <translation>crédito</translation>
    </message>
    <message>
        <source>débito</source>
        <translation>débito</translation>
    </message>
    <message>
        <source>tipo &quot;%1&quot;</source>
        <translation>tipo &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>siLang_F_ExtratoBancarioImportar</name>
    <message>
        <source>Importar</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Arquivos Texto (*.ret)|*.ret|Arquivos Texto (*.txt)|*.txt|Arquivos OFX (*.ofx)|*.ofx|Todos (*.*)|*.*</source>
        <translation>Archivos de texto (*.ret)|*.ret|Archivos de texto (*.txt)|*.txt|Archivos OFX (*.ofx)|*.ofx|Todos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Conta corrente %1 não cadastrada.</source>
        <translation>Cuenta corriente %1 no registrada.</translation>
    </message>
    <message>
        <source>Arquivos OFX (*.ofx)</source>
        <translation>Archivos OFX (*.ofx)</translation>
    </message>
    <message>
        <source>Informe o arquivo do extrato a ser importado...</source>
        <translation>Informe el archivo del extracto a importar...</translation>
    </message>
    <message>
        <source>&amp;Layout TXT</source>
        <translation>&amp;Formato TXT</translation>
    </message>
    <message>
        <source>Descrição do layout TXT</source>
        <translation>Descripción del formato TXT</translation>
    </message>
    <message>
        <source>Arquivo </source>
        <translation>Archivo </translation>
    </message>
    <message>
        <source>Pesquisa Número das Contas</source>
        <translation>Búsqueda de números de cuenta</translation>
    </message>
    <message>
        <source>Layout do Arquivo</source>
        <translation>Formato del archivo</translation>
    </message>
    <message>
        <source>Padrão Febraban</source>
        <translation>Estándar Febraban</translation>
    </message>
    <message>
        <source>Opções de Importação</source>
        <translation>Opciones de importación</translation>
    </message>
    <message>
        <source>Toda movimentação do Arquivo</source>
        <translation>Todo el movimiento del archivo</translation>
    </message>
    <message>
        <source>Somente período</source>
        <translation>Solo el período</translation>
    </message>
    <message>
        <source>Selecione o arquivo a ser importado</source>
        <translation>Seleccione el archivo a importar</translation>
    </message>
    <message>
        <source>Informe a Data Inicial e a Data Final do período a ser importado.</source>
        <translation>Informe la fecha inicial y la fecha final del período a importar.</translation>
    </message>
</context>
<context>
    <name>siLang_F_ExtratoBancarioRelatorio</name>
    <message>
        <source>Imprime Extrato Bancário</source>
        <translation>Imprimir extracto bancario</translation>
    </message>
    <message>
        <source>Listagem</source>
        <translation>Listado</translation>
    </message>
    <message>
        <source>Conferência</source>
        <translation>Verificación</translation>
    </message>
    <message>
        <source>Solução</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Número de inconsistências encontradas: </source>
        <translation>Número de inconsistencias encontradas: </translation>
    </message>
    <message>
        <source>Listagem Lançamento de Extrato Bancário</source>
        <translation>Listado de registros de extracto bancario</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Banco:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Agencia:</translation>
    </message>
    <message>
        <source>Conta:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Lançamento</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Página </source>
        <translation>Página </translation>
    </message>
    <message>
        <source>Conferência Extrato Bancário</source>
        <translation>Verificación de extracto bancario</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Conta Corrente:</source>
        <translation>Cuenta corriente:</translation>
    </message>
    <message>
        <source>Situação:</source>
        <translation>Situación:</translation>
    </message>
    <message>
        <source>Objeto</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Valor Débito</source>
        <translation>Valor débito</translation>
    </message>
    <message>
        <source>Valor Crédito</source>
        <translation>Valor crédito</translation>
    </message>
    <message>
        <source>Documento:</source>
        <translation>Documento:</translation>
    </message>
</context>
<context>
    <name>siLang_F_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de selección</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valor 2</source>
        <translation>Valor 2</translation>
    </message>
    <message>
        <source>Conector</source>
        <translation>Conector</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el criterio de selección!</translation>
    </message>
    <message>
        <source>Inserir critério</source>
        <translation>Insertar criterio</translation>
    </message>
    <message>
        <source>Excluir critério</source>
        <translation>Eliminar criterio</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Comienza</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Operador de pesquisa desconhecido: %1</source>
        <translation>Operador de búsqueda desconocido: %1</translation>
    </message>
    <message>
        <source>Comando sem a marca %1.</source>
        <translation>Comando sin la marca %1.</translation>
    </message>
</context>
<context>
    <name>siLang_F_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Mostrar los detalles del ítem seleccionado</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Mostrar el gráfico de la consulta</translation>
    </message>
</context>
<context>
    <name>siLang_F_PesquisaGlobal</name>
    <message>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Comienza por</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>siLang_F_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Informe una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
</context>
<context>
    <name>siLang_F_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Salvar &amp;PDF</source>
        <translation>Guardar &amp;PDF</translation>
    </message>
    <message>
        <source>Salvar o relatório em arquivo PDF</source>
        <translation>Guardar el informe en un archivo PDF</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Folha</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; no es un valor numérico válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>Não foi possível gerar o PDF.</source>
        <translation>No fue posible generar el PDF.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>A impressora &quot;%1&quot; não aceitou o relatório.</source>
        <translation>La impresora &quot;%1&quot; no aceptó el informe.</translation>
    </message>
    <message>
        <source>A impressora &quot;%1&quot; parou no meio do relatório.</source>
        <translation>La impresora &quot;%1&quot; se detuvo en medio del informe.</translation>
    </message>
    <message>
        <source>A impressora &quot;%1&quot; não concluiu o relatório.</source>
        <translation>La impresora &quot;%1&quot; no terminó el informe.</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del informe</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Salvar relatório</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf);;Todos os arquivos (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>siLang_F_Print_Form5</name>
    <message>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Exibir o relatório em vídeo</source>
        <translation>Mostrar el informe en pantalla</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Envia</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Enviar E-mail</source>
        <translation>Enviar correo electrónico</translation>
    </message>
</context>
<context>
    <name>siLang_F_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias contables</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de inconsistencias de contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Emissão: </source>
        <translation>Emisión: </translation>
    </message>
    <message>
        <source>Pag.: </source>
        <translation>Pág.: </translation>
    </message>
</context>
<context>
    <name>siLang_F_ProgressoImportacao</name>
    <message>
        <source>Interromper e desfazer a importação</source>
        <translation>Interrumpir y deshacer la importación</translation>
    </message>
    <message>
        <source>Cancelando...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Lendo o arquivo</source>
        <translation>Leyendo el archivo</translation>
    </message>
    <message>
        <source>Preparando os lançamentos</source>
        <translation>Preparando los movimientos</translation>
    </message>
    <message>
        <source>Verificando os lançamentos</source>
        <translation>Verificando los movimientos</translation>
    </message>
    <message>
        <source>Gravando o extrato</source>
        <translation>Grabando el extracto</translation>
    </message>
</context>
<context>
    <name>siLang_Modulo</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
    <message>
        <source>O módulo financeiro ainda não recebeu a conexão do host (DBSync): a tela não foi aberta.</source>
        <translation>El módulo financiero todavía no recibió la conexión del host (DBSync): la pantalla no se abrió.</translation>
    </message>
    <message>
        <source>O módulo financeiro já foi finalizado (LibExit): chame DBSync antes de abrir uma tela.</source>
        <translation>El módulo financiero ya fue finalizado (LibExit): llame a DBSync antes de abrir una pantalla.</translation>
    </message>
</context>
<context>
    <name>siLang_Toolkit</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Abortar</source>
        <translation>&amp;Abortar</translation>
    </message>
    <message>
        <source>&amp;Repetir</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Ignorar</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>N&amp;ão para todos</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Sim para &amp;todos</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>&lt;Nenhum dado para exibir&gt;</source>
        <translation>&lt;No hay datos para mostrar&gt;</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>(nenhum)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>(Falha ao exibir o erro: %1)</source>
        <translation>(Falla al mostrar el error: %1)</translation>
    </message>
</context>
</TS>
