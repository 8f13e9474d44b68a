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
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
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
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borrar</translation>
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
    <message>
        <source>Filtro ativo: %1</source>
        <translation>Filtro activo: %1</translation>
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
    <message>
        <source>&apos;%1&apos; não é um número válido para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; no es un número válido para el campo &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor válido para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; no es un valor válido para el campo &apos;%2&apos;.</translation>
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
        <source>Exclusão do extrato bancário concluído! </source>
        <translation>¡Eliminación del extracto bancario concluida! </translation>
    </message>
    <message>
        <source>Deseja desfazer a conciliação?</source>
        <translation>¿Desea deshacer la conciliación?</translation>
    </message>
    <message>
        <source>Deseja desfazer a importação do arquivo de extrato bancário do dia : %1 ?</source>
        <translation>¿Desea deshacer la importación del archivo de extracto bancario del día %1?</translation>
    </message>
    <message>
        <source>Desfazer I&amp;mportar</source>
        <translation>Deshacer i&amp;mportar</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Det&amp;alhes</source>
        <translation>Det&amp;alles</translation>
    </message>
    <message>
        <source>Os dias %1 vieram do mesmo arquivo de extrato bancário.</source>
        <translation>Los días %1 vinieron del mismo archivo de extracto bancario.</translation>
    </message>
    <message>
        <source>Deseja desfazer a importação de todos esses dias?</source>
        <translation>¿Desea deshacer la importación de todos esos días?</translation>
    </message>
    <message>
        <source>Desfazer Arquivo</source>
        <translation>Deshacer archivo</translation>
    </message>
    <message>
        <source>Desfazer a importação de todos os dias do arquivo</source>
        <translation>Deshacer la importación de todos los días del archivo</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Débitos do período</source>
        <translation>Débitos del período</translation>
    </message>
    <message>
        <source>Créditos do período</source>
        <translation>Créditos del período</translation>
    </message>
    <message>
        <source>Líquido do período</source>
        <translation>Neto del período</translation>
    </message>
    <message>
        <source>Gráfico do saldo diário</source>
        <translation>Gráfico del saldo diario</translation>
    </message>
    <message>
        <source>Saldo diário da conta</source>
        <translation>Saldo diario de la cuenta</translation>
    </message>
    <message>
        <source>Dia conciliado</source>
        <translation>Día conciliado</translation>
    </message>
    <message>
        <source>Dia não conciliado</source>
        <translation>Día no conciliado</translation>
    </message>
    <message>
        <source>Dias com extrato: %1   Conciliados: %2   Sem extrato: %3   Saldo final: %4</source>
        <translation>Días con extracto: %1   Conciliados: %2   Sin extracto: %3   Saldo final: %4</translation>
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
        <source>Valor inválido. !</source>
        <translation>¡Valor inválido!</translation>
    </message>
    <message>
        <source>Empenho não permitido!<byte value="xd"/>O Histórico informado gera Movimento Bancário porém o Empenho não permite essa geração.</source>
        <translation>¡Compromiso no permitido!
El concepto informado genera movimiento bancario, pero el compromiso no lo permite.</translation>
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
        <source>Processo Cancelado!</source>
        <translation>¡Proceso cancelado!</translation>
    </message>
    <message>
        <source>Processo Cancelado!<byte value="xd"/></source>
        <translation>¡Proceso cancelado!
</translation>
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
    <message>
        <source>A Conta Corrente informada na tela é diferente da que está no arquivo (%1)!</source>
        <translation>¡La cuenta corriente informada en la pantalla es diferente de la del archivo (%1)!</translation>
    </message>
    <message>
        <source>Cadastrar a Agência %1 no Cadastro de Agência. </source>
        <translation>Registrar la agencia %1 en el registro de agencias. </translation>
    </message>
    <message>
        <source>Cadastrar a Conta Corrente %1 no Cadastro de Conta Corrente. </source>
        <translation>Registrar la cuenta corriente %1 en el registro de cuentas corrientes. </translation>
    </message>
    <message>
        <source>Cadastrar o Histórico Bancário Correspondente de %1 no Cadastro de Bancos na Guia Extrato Bancário, para o histórico %2</source>
        <translation>Registrar el concepto bancario correspondiente de %1 en el registro de bancos, pestaña Extracto bancario, para el concepto %2</translation>
    </message>
    <message>
        <source>A Espécie de Movimento encontrada para o histórico %1 é %2. Esta não confere com a espécie %3 configurada no Sistema para o Histórico Correspondente %4. É necessário reconfigurar! </source>
        <translation>El tipo de movimiento encontrado para el concepto %1 es %2. No coincide con el tipo %3 configurado en el sistema para el concepto correspondiente %4. ¡Es necesario reconfigurarlo! </translation>
    </message>
    <message>
        <source>Histórico Bancário de %1 não configurado no Sistema!</source>
        <translation>¡Concepto bancario de %1 no configurado en el sistema!</translation>
    </message>
    <message>
        <source>Cadastrar o Histórico de %1 no Cadastro de Bancos na Guia Extrato Bancário para o campo %2, para o histórico %3</source>
        <translation>Registrar el concepto de %1 en el registro de bancos, pestaña Extracto bancario, para el campo %2, para el concepto %3</translation>
    </message>
    <message>
        <source>%1 e Banco %2.</source>
        <translation>%1 y banco %2.</translation>
    </message>
    <message>
        <source>Excluir o Extrato existente para a data %1 e Conta %2.</source>
        <translation>Eliminar el extracto existente para la fecha %1 y la cuenta %2.</translation>
    </message>
    <message>
        <source>Processo Cancelado!<byte value="xd"/> ATENÇÃO: este arquivo contem lançamentos do(s) dia(s) %1 conciliado(s). É Necessário Desfazer a Conciliação Manualmente. Por favor verifique!</source>
        <translation>¡Proceso cancelado!
 ATENCIÓN: este archivo contiene movimientos de día(s) %1 conciliado(s). Es necesario deshacer la conciliación manualmente. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Já existe um Extrato Importado para a data %1 nesta mesma Conta Corrente! É necessário excluí-lo<byte value="xd"/>para conseguir importa-lo novamete! Por favor, verifique!</source>
        <translation>¡Ya existe un extracto importado para la fecha %1 en esta misma cuenta corriente! Es necesario eliminarlo
para poder importarlo de nuevo. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Arquivo Importado com Sucesso!<byte value="xd"/> ATENÇÃO: este arquivo continha lançamentos do dia %1 e por isso a conciliação deste dia foi aberta, por favor, verifique o mesmo e o concilie novamente!</source>
        <translation>¡Archivo importado con éxito!
 ATENCIÓN: este archivo contenía movimientos del día %1 y por eso la conciliación de ese día fue abierta; por favor, verifíquelo y vuelva a conciliarlo.</translation>
    </message>
    <message>
        <source>A Espécie de Movimento %1 não foi Cadastrada. Por favor, verique!</source>
        <translation>El tipo de movimiento %1 no fue registrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O arquivo parece ser do layout &quot;%1&quot;: escolha esse layout e importe de novo.</source>
        <translation>El archivo parece ser del formato &quot;%1&quot;: elija ese formato e importe de nuevo.</translation>
    </message>
    <message>
        <source>Regra: &quot;%1&quot; (%2)</source>
        <translation>Regla: &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>prefixo</source>
        <translation>prefijo</translation>
    </message>
    <message>
        <source>exata</source>
        <translation>exacta</translation>
    </message>
    <message>
        <source>Nenhuma regra classifica este histórico.</source>
        <translation>Ninguna regla clasifica este concepto.</translation>
    </message>
    <message>
        <source>Sugestão: regra &quot;%1&quot; (%2 pontos), nova regra de prefixo &quot;%3&quot;. F9 aceita.</source>
        <translation>Sugerencia: regla &quot;%1&quot; (%2 puntos), nueva regla de prefijo &quot;%3&quot;. F9 acepta.</translation>
    </message>
    <message>
        <source>Sugestão</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>Aceita a regra sugerida para o histórico (F9)</source>
        <translation>Acepta la regla sugerida para el concepto (F9)</translation>
    </message>
    <message>
        <source>Este histórico já é classificado pela regra &quot;%1&quot;.</source>
        <translation>Este concepto ya está clasificado por la regla &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nenhuma regra do banco se parece com este histórico.</source>
        <translation>Ninguna regla del banco se parece a este concepto.</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão para incluir regras de histórico do extrato no Cadastro de Bancos. A sugestão não foi gravada.</source>
        <translation>¡Operación no permitida! Usuario: &quot;%1&quot;, no tiene permiso para incluir reglas de concepto del extracto en el Registro de Bancos. La sugerencia no fue grabada.</translation>
    </message>
    <message>
        <source>Gravar a nova regra de histórico do extrato?</source>
        <translation>¿Grabar la nueva regla de concepto del extracto?</translation>
    </message>
    <message>
        <source>Banco: %1</source>
        <translation>Banco: %1</translation>
    </message>
    <message>
        <source>Texto: &quot;%1&quot;</source>
        <translation>Texto: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Busca: prefixo</source>
        <translation>Búsqueda: prefijo</translation>
    </message>
    <message>
        <source>Histórico bancário de crédito: %1</source>
        <translation>Historial bancario de crédito: %1</translation>
    </message>
    <message>
        <source>Histórico bancário de débito: %1</source>
        <translation>Historial bancario de débito: %1</translation>
    </message>
    <message>
        <source>nenhum</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Copiada da regra &quot;%1&quot; (%2 pontos).</source>
        <translation>Copiada de la regla &quot;%1&quot; (%2 puntos).</translation>
    </message>
    <message>
        <source>A regra &quot;%1&quot; já existe para o banco %2.</source>
        <translation>La regla &quot;%1&quot; ya existe para el banco %2.</translation>
    </message>
    <message>
        <source>Saldo inicial do arquivo %1 difere do saldo final do último extrato (%2) %3: faltam movimentos?</source>
        <translation>El saldo inicial del archivo %1 difiere del saldo final del último extracto (%2) %3: ¿faltan movimientos?</translation>
    </message>
    <message>
        <source>Nenhum extrato de %1 a %2 (%3 dia(s) útil(eis), de segunda a sexta-feira) entre o último extrato (%4) e o primeiro dia do arquivo (%5): falta algum arquivo?</source>
        <translation>Ningún extracto de %1 a %2 (%3 día(s) hábil(es), de lunes a viernes) entre el último extracto (%4) y el primer día del archivo (%5): ¿falta algún archivo?</translation>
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
    <message>
        <source>Número de inconsistências encontradas: %1</source>
        <translation>Número de inconsistencias encontradas: %1</translation>
    </message>
    <message>
        <source>Usuário: %1</source>
        <translation>Usuario: %1</translation>
    </message>
    <message>
        <source>Espécie de Movimento</source>
        <translation>Tipo de movimiento</translation>
    </message>
    <message>
        <source>Com o gráfico do saldo diário</source>
        <translation>Con el gráfico del saldo diario</translation>
    </message>
    <message>
        <source>A primeira página mostra o saldo diário da conta no período</source>
        <translation>La primera página muestra el saldo diario de la cuenta en el período</translation>
    </message>
    <message>
        <source>Saldo Diário da Conta</source>
        <translation>Saldo Diario de la Cuenta</translation>
    </message>
    <message>
        <source>Período: %1 a %2</source>
        <translation>Período: %1 a %2</translation>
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
        <translation>&amp;OK</translation>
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
        <translation>¡Fecha inválida!

Formato válido: DD/MM/AAAA</translation>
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
    <name>siLang_F_ParametroDuplicataFactoring</name>
    <message>
        <source>Detalhe Desconto Duplicata Factoring</source>
        <translation>Detalle de descuento de facturas por factoring</translation>
    </message>
</context>
<context>
    <name>siLang_F_ParametroFechamentoFreteComissao</name>
    <message>
        <source>Detalhes Fechamento  Fretes e Comissões</source>
        <translation>Detalles del cierre de fletes y comisiones</translation>
    </message>
    <message>
        <source>Data Exibição Fluxo Caixa</source>
        <translation>Fecha de exhibición en flujo de caja</translation>
    </message>
</context>
<context>
    <name>siLang_F_ParametroFinanceiro</name>
    <message>
        <source>Parâmetros Financeiro</source>
        <translation>Parámetros financieros</translation>
    </message>
</context>
<context>
    <name>siLang_F_ParametroFinanceiroDetalhe</name>
    <message>
        <source>Detalhe Parâmetro Financeiro</source>
        <translation>Detalle de parámetros financieros</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Liquidação Títulos</source>
        <translation>Liquidación de títulos</translation>
    </message>
    <message>
        <source>Vencimentos</source>
        <translation>Vencimientos</translation>
    </message>
    <message>
        <source>Instruções</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Fluxo de Caixa</source>
        <translation>Flujo de caja</translation>
    </message>
    <message>
        <source>Conta Contábil para Conversão</source>
        <translation>Cuenta contable para conversión</translation>
    </message>
    <message>
        <source>Empenho para Conversão</source>
        <translation>Compromiso para conversión</translation>
    </message>
    <message>
        <source>Títulos a Receber</source>
        <translation>Títulos por cobrar</translation>
    </message>
    <message>
        <source>Obrigar preenchimento do campo Agente</source>
        <translation>Exigir el campo Agente</translation>
    </message>
    <message>
        <source>Jurídico</source>
        <translation>Jurídico</translation>
    </message>
    <message>
        <source>Perda Mercantil</source>
        <translation>Pérdida comercial</translation>
    </message>
    <message>
        <source>Espécie Registro Duplicata</source>
        <translation>Especie de registro de factura</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie de cobranza</translation>
    </message>
    <message>
        <source>Juros Mora</source>
        <translation>Intereses de mora</translation>
    </message>
    <message>
        <source>Obrigatório Objeto de Custo</source>
        <translation>Objeto de costo obligatorio</translation>
    </message>
    <message>
        <source>Obrigatório Aprovação dos Títulos a Receber Manuais</source>
        <translation>Aprobación obligatoria de títulos por cobrar manuales</translation>
    </message>
    <message>
        <source>Auto Texto Quando Reprovado</source>
        <translation>Texto automático al rechazar</translation>
    </message>
    <message>
        <source>Objeto Custo Orçamento</source>
        <translation>Objeto de costo del presupuesto</translation>
    </message>
    <message>
        <source>Espécie Título Diferença Pagamento</source>
        <translation>Especie de título para diferencia de pago</translation>
    </message>
    <message>
        <source>Tipo Baixa Conversão</source>
        <translation>Tipo de baja de conversión</translation>
    </message>
    <message>
        <source>Tipo de Baixa  utilizado para Boleto Complementar e Substituto.</source>
        <translation>Tipo de baja utilizado para boleta complementaria y sustituta.</translation>
    </message>
    <message>
        <source>Títulos a Pagar</source>
        <translation>Títulos por pagar</translation>
    </message>
    <message>
        <source>Empresa Local Padrão</source>
        <translation>Empresa local predeterminada</translation>
    </message>
    <message>
        <source>Alterar Títulos já vistados ou aprovados</source>
        <translation>Modificar títulos ya visados o aprobados</translation>
    </message>
    <message>
        <source>Habilitar botão de não aprovação de títulos </source>
        <translation>Habilitar el botón de no aprobación de títulos </translation>
    </message>
    <message>
        <source>Utiliza Aprovação de Títulos a Pagar no Fechamento das Notas de Entrada</source>
        <translation>Usa aprobación de títulos por pagar al cerrar las notas de entrada</translation>
    </message>
    <message>
        <source>Permite Aprovação de Títulos, Movimentação Bancária ou Instrução Conforme Hierarquia do Usuário</source>
        <translation>Permite aprobar títulos, movimientos bancarios o instrucciones según la jerarquía del usuario</translation>
    </message>
    <message>
        <source>Permite Aprovação de Títulos Vencidos</source>
        <translation>Permite aprobar títulos vencidos</translation>
    </message>
    <message>
        <source>Data Inicio Ocorrências</source>
        <translation>Fecha de inicio de ocurrencias</translation>
    </message>
    <message>
        <source>Ocorrência para Adiantamento</source>
        <translation>Ocurrencia para anticipo</translation>
    </message>
    <message>
        <source>Emitir Mensagem de Saldo Adiantamento na Liquidação de Título</source>
        <translation>Mostrar mensaje de saldo de anticipo al liquidar un título</translation>
    </message>
    <message>
        <source>Produtos Financeiro</source>
        <translation>Productos financieros</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Bancário</source>
        <translation>Bancario</translation>
    </message>
    <message>
        <source>Forma Composição Saldo Sem Cheque Pré</source>
        <translation>Composición del saldo sin cheque diferido</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Compensação</source>
        <translation>Compensación</translation>
    </message>
    <message>
        <source>Bloquear alteração nos Extratos Bancários importados</source>
        <translation>Bloquear cambios en extractos bancarios importados</translation>
    </message>
    <message>
        <source>Cheques</source>
        <translation>Cheques</translation>
    </message>
    <message>
        <source>Espécie Cheque</source>
        <translation>Especie de cheque</translation>
    </message>
    <message>
        <source>Reimprimir Valor no Extenso</source>
        <translation>Reimprimir el importe en letras</translation>
    </message>
    <message>
        <source>Negociação Desconto Título</source>
        <translation>Negociación de descuento de títulos</translation>
    </message>
    <message>
        <source>Tipo Baixa Padrão</source>
        <translation>Tipo de baja predeterminado</translation>
    </message>
    <message>
        <source>Exceções por Factoring</source>
        <translation>Excepciones por factoring</translation>
    </message>
    <message>
        <source>Clientes</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Percentual Mora Diária</source>
        <translation>Porcentaje de mora diaria</translation>
    </message>
    <message>
        <source>Período de Consulta do Histórico</source>
        <translation>Período de consulta del historial</translation>
    </message>
    <message>
        <source>dias da data atual.</source>
        <translation>días de la fecha actual.</translation>
    </message>
    <message>
        <source>Inicial</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Desde</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Anterior à</source>
        <translation>Anterior a</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Após</source>
        <translation>Después de</translation>
    </message>
    <message>
        <source>Crédito </source>
        <translation>Crédito </translation>
    </message>
    <message>
        <source>Utiliza CISP</source>
        <translation>Usa CISP</translation>
    </message>
    <message>
        <source>Solicitar motivo de alteração do Limite de Crédito</source>
        <translation>Solicitar el motivo del cambio del límite de crédito</translation>
    </message>
    <message>
        <source>Prazo de avaliação do crédito                    dias</source>
        <translation>Plazo de evaluación del crédito                    días</translation>
    </message>
    <message>
        <source> Sufixo Parcelas </source>
        <translation> Sufijo de cuotas </translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Indicadores Econômicos</source>
        <translation>Indicadores económicos</translation>
    </message>
    <message>
        <source>Utiliza Índice Futuro</source>
        <translation>Usa índice futuro</translation>
    </message>
    <message>
        <source>Movimentação</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Limite dias futuro para Movimentações</source>
        <translation>Límite de días futuros para movimientos</translation>
    </message>
    <message>
        <source>Formato E-mail / Web</source>
        <translation>Formato correo / web</translation>
    </message>
    <message>
        <source>Auto Texto Inadimplencia</source>
        <translation>Texto automático de morosidad</translation>
    </message>
    <message>
        <source> Integração Boa Vista </source>
        <translation> Integración Boa Vista </translation>
    </message>
    <message>
        <source>Código Cliente Boa Vista</source>
        <translation>Código de cliente Boa Vista</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Utiliza Compensação Financeira (Encontro de Contas)</source>
        <translation>Usa compensación financiera (cruce de cuentas)</translation>
    </message>
    <message>
        <source>Inclusão</source>
        <translation>Inclusión</translation>
    </message>
    <message>
        <source>Contas a Pagar</source>
        <translation>Cuentas por pagar</translation>
    </message>
    <message>
        <source>Contas a Receber</source>
        <translation>Cuentas por cobrar</translation>
    </message>
    <message>
        <source>Acréscimo 1</source>
        <translation>Recargo 1</translation>
    </message>
    <message>
        <source>Acréscimo 2</source>
        <translation>Recargo 2</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Multa</translation>
    </message>
    <message>
        <source>Juros</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Outros Acresc.</source>
        <translation>Otros recargos</translation>
    </message>
    <message>
        <source>Desconto 1</source>
        <translation>Descuento 1</translation>
    </message>
    <message>
        <source>Desconto 2</source>
        <translation>Descuento 2</translation>
    </message>
    <message>
        <source>Desconto Até</source>
        <translation>Descuento hasta</translation>
    </message>
    <message>
        <source>Desconto Diário</source>
        <translation>Descuento diario</translation>
    </message>
    <message>
        <source>Abatimento</source>
        <translation>Rebaja</translation>
    </message>
    <message>
        <source>Liquidação com Vários Cheques</source>
        <translation>Liquidación con varios cheques</translation>
    </message>
    <message>
        <source>Agrupar Fornecedores no Mesmo Documento</source>
        <translation>Agrupar proveedores en el mismo documento</translation>
    </message>
    <message>
        <source>Utilizar Controle para Liberação de Pagamentos</source>
        <translation>Usar control de liberación de pagos</translation>
    </message>
    <message>
        <source>Permite Pagamento Antecipado</source>
        <translation>Permite pago anticipado</translation>
    </message>
    <message>
        <source>Bloquear Pagamento c/ Valor acima do Valor Atualizado</source>
        <translation>Bloquear pago con valor superior al valor actualizado</translation>
    </message>
    <message>
        <source>Selecionar Empresa Local conforme Conta Corrente Selecionada</source>
        <translation>Seleccionar la empresa local según la cuenta corriente elegida</translation>
    </message>
    <message>
        <source>Valor Limite Cobrança Tarifa</source>
        <translation>Valor límite para cobro de tarifa</translation>
    </message>
    <message>
        <source>Auto texto quando reprovado</source>
        <translation>Texto automático al rechazar</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Mora diaria</translation>
    </message>
    <message>
        <source>Gerar Abatimento Comissão</source>
        <translation>Generar rebaja de comisión</translation>
    </message>
    <message>
        <source>Juros Boleto</source>
        <translation>Intereses de boleta</translation>
    </message>
    <message>
        <source>Gerar instrução de retirada do banco automaticamente</source>
        <translation>Generar automáticamente la instrucción de retiro del banco</translation>
    </message>
    <message>
        <source>Código Instrução</source>
        <translation>Código de instrucción</translation>
    </message>
    <message>
        <source>Espécies de Título</source>
        <translation>Especies de título</translation>
    </message>
    <message>
        <source>Espécie Título Conversão</source>
        <translation>Especie de título de conversión</translation>
    </message>
    <message>
        <source>Espécie Título Nota Promissória</source>
        <translation>Especie de título pagaré</translation>
    </message>
    <message>
        <source>Histórico Troco Cheque</source>
        <translation>Concepto de vuelto de cheque</translation>
    </message>
    <message>
        <source>Identificação Crédito</source>
        <translation>Identificación de crédito</translation>
    </message>
    <message>
        <source>Data da Liquidação Crédito Indefinido</source>
        <translation>Fecha de liquidación de crédito no identificado</translation>
    </message>
    <message>
        <source>Entrada do Crédito</source>
        <translation>Entrada del crédito</translation>
    </message>
    <message>
        <source>Identificação do Crédito</source>
        <translation>Identificación del crédito</translation>
    </message>
    <message>
        <source>Acordos Comerciais</source>
        <translation>Acuerdos comerciales</translation>
    </message>
    <message>
        <source>Título a Receber</source>
        <translation>Título por cobrar</translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation>Título por pagar</translation>
    </message>
    <message>
        <source>Tipo de Baixa</source>
        <translation>Tipo de baja</translation>
    </message>
    <message>
        <source>Histórico Bancário</source>
        <translation>Concepto bancario</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Comissão</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>Dia Previsto Para Comissões A Liberar</source>
        <translation>Día previsto para comisiones por liberar</translation>
    </message>
    <message>
        <source>Dia Previsto Para Comissões Liberadas</source>
        <translation>Día previsto para comisiones liberadas</translation>
    </message>
    <message>
        <source>Considera Desconto do Título</source>
        <translation>Considera el descuento del título</translation>
    </message>
    <message>
        <source>Pagar/Receber</source>
        <translation>Pagar/Cobrar</translation>
    </message>
    <message>
        <source>Vencimento Original Número Dias Futuro Pagar</source>
        <translation>Días futuros del vencimiento original por pagar</translation>
    </message>
    <message>
        <source>Vencimento Original Número Dias Futuro Receber</source>
        <translation>Días futuros del vencimiento original por cobrar</translation>
    </message>
    <message>
        <source>Pagar</source>
        <translation>Pagar</translation>
    </message>
    <message>
        <source>Dias Mínimos para Vencimento</source>
        <translation>Días mínimos para el vencimiento</translation>
    </message>
    <message>
        <source>Permite prorrogação de vencimento na conversão de título a pagar   </source>
        <translation>Permite prorrogar el vencimiento al convertir un título por pagar   </translation>
    </message>
    <message>
        <source>Incluir Descrição do Item nas Observações do Título Pagar</source>
        <translation>Incluir la descripción del ítem en las observaciones del título por pagar</translation>
    </message>
    <message>
        <source>Empenhos</source>
        <translation>Compromisos</translation>
    </message>
    <message>
        <source>Usuários que Autorizam Vencimento menor que o permitido</source>
        <translation>Usuarios que autorizan vencimientos menores que el permitido</translation>
    </message>
    <message>
        <source>Utiliza controle de Vencimento em dias Fixos</source>
        <translation>Usa control de vencimiento en días fijos</translation>
    </message>
    <message>
        <source>Ocorrência que será utilizada para prorrogação do vencimento</source>
        <translation>Ocurrencia que se usará para prorrogar el vencimiento</translation>
    </message>
    <message>
        <source>Ocorrência Pagar</source>
        <translation>Ocurrencia por pagar</translation>
    </message>
    <message>
        <source>Tipo de Instrução</source>
        <translation>Tipo de instrucción</translation>
    </message>
    <message>
        <source>Instrução Cobrança</source>
        <translation>Instrucción de cobranza</translation>
    </message>
    <message>
        <source>Instrução parcial s/envio para o Banco</source>
        <translation>Instrucción parcial sin envío al banco</translation>
    </message>
    <message>
        <source>Instrução integral s/envio para o Banco</source>
        <translation>Instrucción total sin envío al banco</translation>
    </message>
    <message>
        <source>Instrução parcial c/envio para o Banco</source>
        <translation>Instrucción parcial con envío al banco</translation>
    </message>
    <message>
        <source>Instrução integral c/envio para o banco</source>
        <translation>Instrucción total con envío al banco</translation>
    </message>
    <message>
        <source>Instrução de Bonificação</source>
        <translation>Instrucción de bonificación</translation>
    </message>
    <message>
        <source>Instrução de Quebra de Peso e Classificação s/ envio para o Banco</source>
        <translation>Instrucción de merma de peso y clasificación sin envío al banco</translation>
    </message>
    <message>
        <source>Instrução de Quebra de Peso e Classificação c/ envio para o Banco</source>
        <translation>Instrucción de merma de peso y clasificación con envío al banco</translation>
    </message>
    <message>
        <source>Instrução com Abatimento Outra Venda s/ Envio ao Banco</source>
        <translation>Instrucción con rebaja de otra venta sin envío al banco</translation>
    </message>
    <message>
        <source>Instrução com Abatimento Outra Venda c/ Envio ao Banco</source>
        <translation>Instrucción con rebaja de otra venta con envío al banco</translation>
    </message>
    <message>
        <source>Convênio PDV</source>
        <translation>Convenio PDV</translation>
    </message>
    <message>
        <source>Alterar o Vencimento do Título ao Desativar o conveniado</source>
        <translation>Cambiar el vencimiento del título al desactivar al adherido</translation>
    </message>
    <message>
        <source>Instrução de Alteração do Vencimento</source>
        <translation>Instrucción de cambio de vencimiento</translation>
    </message>
    <message>
        <source>Instrução de Alteração do Vencimento Original</source>
        <translation>Instrucción de cambio del vencimiento original</translation>
    </message>
    <message>
        <source>Código Baixa Devolução Integral</source>
        <translation>Código de baja por devolución total</translation>
    </message>
    <message>
        <source>Saldo Manual</source>
        <translation>Saldo manual</translation>
    </message>
    <message>
        <source>Incluir Titulos a Pagar Pendentes de Visto/Aprovação</source>
        <translation>Incluir títulos por pagar pendientes de visado/aprobación</translation>
    </message>
    <message>
        <source>Web Service</source>
        <translation>Servicio web</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Fechamento Fretes e Comissões</source>
        <translation>Cierre de fletes y comisiones</translation>
    </message>
    <message>
        <source>Exceção por Entidade</source>
        <translation>Excepción por entidad</translation>
    </message>
    <message>
        <source>Dias Min. Vencimento</source>
        <translation>Días mín. vencimiento</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Altera</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Dias Fixos Vencimento</source>
        <translation>Días fijos de vencimiento</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Período Fechamento</source>
        <translation>Período de cierre</translation>
    </message>
    <message>
        <source>Dia Exibição Fluxo Caixa</source>
        <translation>Día de exhibición en flujo de caja</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Copiar Exceção</source>
        <translation>Copiar excepción</translation>
    </message>
    <message>
        <source>Factoring</source>
        <translation>Factoring</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo de baja</translation>
    </message>
    <message>
        <source>Adicionar Exceção Factoring</source>
        <translation>Agregar excepción de factoring</translation>
    </message>
    <message>
        <source>Alterar Exceção Factoring</source>
        <translation>Modificar excepción de factoring</translation>
    </message>
    <message>
        <source>Excluir Exceção Factoring</source>
        <translation>Eliminar excepción de factoring</translation>
    </message>
    <message>
        <source> a Último Dia Mês</source>
        <translation> al último día del mes</translation>
    </message>
    <message>
        <source>Último Dia Mês</source>
        <translation>Último día del mes</translation>
    </message>
    <message>
        <source>/Mês Atual</source>
        <translation>/Mes actual</translation>
    </message>
    <message>
        <source>/Próximo Mês</source>
        <translation>/Mes siguiente</translation>
    </message>
    <message>
        <source>Agência: </source>
        <translation>Agencia: </translation>
    </message>
    <message>
        <source>Agênca:</source>
        <translation>Agencia:</translation>
    </message>
    <message>
        <source> Atenção </source>
        <translation> Atención </translation>
    </message>
    <message>
        <source>Necessita aprovação workflow para liquidação por cancelamento</source>
        <translation>Requiere aprobación por flujo de trabajo para liquidar por cancelación</translation>
    </message>
    <message>
        <source>ATENÇÃO! Auto Texto não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Texto automático no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>A instrução de cobrança informada não foi encontrada.</source>
        <translation>La instrucción de cobranza informada no fue encontrada.</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na instrução de cobrança: &quot;%2&quot;.  Por favor, verifique</source>
        <translation>¡Operación no permitida! El usuario &quot;%1&quot; no tiene permiso en la instrucción de cobranza &quot;%2&quot;. Por favor, verifique</translation>
    </message>
    <message>
        <source>Empresa não localizada!<byte value="xd"/>Verifique se o código foi digitado corretamente.</source>
        <translation>¡Empresa no encontrada!
Verifique si el código fue digitado correctamente.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Título não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Especie de título no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Para parametrizar um tipo de baixa de Devolução Integral, o tipo de baixa não pode estar configurado para operações no &quot;Contas a Pagar&quot;, &quot;Contas a Receber&quot; e também a &quot;Gerar Estorno Comissão&quot;! Verifique o cadastro de tipo de baixa!</source>
        <translation>Para configurar un tipo de baja de devolución total, el tipo de baja no puede estar configurado para operaciones en &quot;Cuentas por pagar&quot;, &quot;Cuentas por cobrar&quot; ni &quot;Generar reversión de comisión&quot;. ¡Verifique el registro del tipo de baja!</translation>
    </message>
    <message>
        <source>O Código do Auto texto informado não é válido para o campo &quot;Auto texto quando reprovado&quot;%1</source>
        <translation>El código del texto automático informado no es válido para el campo &quot;Texto automático al rechazar&quot;%1</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o dia fixo de vencimento. Por favor verifique.</source>
        <translation>¡Atención! Es obligatorio informar el día fijo de vencimiento. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Atenção! O dia de vencimento deverá estar compreendido entre o dia 1 ao dia 31. Por favor verifique.</source>
        <translation>¡Atención! El día de vencimiento debe estar entre el día 1 y el día 31. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Atenção! O dia de vencimento (%1) já foi cadastrado. Por favor verifique.</source>
        <translation>¡Atención! El día de vencimiento (%1) ya fue registrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>É Necessário Informar a Entidade!</source>
        <translation>¡Es necesario informar la entidad!</translation>
    </message>
    <message>
        <source>É Necessário Informar somente frete de compras ou de vendas!</source>
        <translation>¡Es necesario informar solo flete de compras o de ventas!</translation>
    </message>
    <message>
        <source>Factoring não pode estar vazio, informe !</source>
        <translation>¡El factoring no puede quedar vacío, infórmelo!</translation>
    </message>
    <message>
        <source>Tipo de Baixa não pode estar vazio, informe !</source>
        <translation>¡El tipo de baja no puede quedar vacío, infórmelo!</translation>
    </message>
    <message>
        <source>Factoring não permitido, já cadastrado no Brelwick. !</source>
        <translation>¡Factoring no permitido, ya registrado en Brelwick!</translation>
    </message>
    <message>
        <source>Fechamento de Comissão já cadastrado para este período, empresa, entidade e tipo!</source>
        <translation>¡Cierre de comisión ya registrado para este período, empresa, entidad y tipo!</translation>
    </message>
    <message>
        <source>Deseja copiar a Exceção?</source>
        <translation>¿Desea copiar la excepción?</translation>
    </message>
    <message>
        <source>É Necessário selecionar um registro!</source>
        <translation>¡Es necesario seleccionar un registro!</translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Entidade não localizada!</source>
        <translation>¡Entidad no encontrada!</translation>
    </message>
    <message>
        <source>Factoring não localizado, ou não cadastrado no Brelwick. !</source>
        <translation>¡Factoring no encontrado o no registrado en Brelwick!</translation>
    </message>
    <message>
        <source>Tipo de baixa não localizado, ou não cadastrado no Brelwick. !</source>
        <translation>¡Tipo de baja no encontrado o no registrado en Brelwick!</translation>
    </message>
    <message>
        <source>Conta não cadastrada para esta empresa!</source>
        <translation>¡Cuenta no registrada para esta empresa!</translation>
    </message>
    <message>
        <source>Tipo de Baixa não Cadastrado no Sistema, ou não configurado como Receber e o Tipo &quot;Banco&quot; ou &quot;Cancelamento&quot; </source>
        <translation>Tipo de baja no registrado en el sistema, o no configurado como Cobrar y del tipo &quot;Banco&quot; o &quot;Cancelación&quot; </translation>
    </message>
    <message>
        <source>Histórico Bancário não cadastrado no Sistema! </source>
        <translation>¡Concepto bancario no registrado en el sistema! </translation>
    </message>
    <message>
        <source>Indice não cadastrado no Sistema!</source>
        <translation>¡Índice no registrado en el sistema!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Código Instrunção Cobrança não localizada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Código de instrucción de cobranza no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Atenção! Ocorrência Pagar não localizada. Por favor verifique.</source>
        <translation>¡Atención! Ocurrencia por pagar no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>acréscimo 1 (Contas a Pagar)</source>
        <translation>recargo 1 (Cuentas por pagar)</translation>
    </message>
    <message>
        <source>acréscimo 2 (Contas a Pagar)</source>
        <translation>recargo 2 (Cuentas por pagar)</translation>
    </message>
    <message>
        <source>desconto 1 (Contas a Pagar)</source>
        <translation>descuento 1 (Cuentas por pagar)</translation>
    </message>
    <message>
        <source>desconto 2 (Contas a Pagar)</source>
        <translation>descuento 2 (Cuentas por pagar)</translation>
    </message>
    <message>
        <source>acréscimo 1 (Contas a Receber)</source>
        <translation>recargo 1 (Cuentas por cobrar)</translation>
    </message>
    <message>
        <source>acréscimo 2 (Contas a Receber)</source>
        <translation>recargo 2 (Cuentas por cobrar)</translation>
    </message>
    <message>
        <source>desconto 1 (Contas a Receber)</source>
        <translation>descuento 1 (Cuentas por cobrar)</translation>
    </message>
    <message>
        <source>desconto 2 (Contas a Receber)</source>
        <translation>descuento 2 (Cuentas por cobrar)</translation>
    </message>
    <message>
        <source>Juros Boleto (Contas a Receber)</source>
        <translation>Intereses de boleta (Cuentas por cobrar)</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Empresa não informada, verifique!</source>
        <translation>¡Empresa no informada, verifique!</translation>
    </message>
    <message>
        <source>Empresa não cadastrada ou não permitida para o usuário, verifique!</source>
        <translation>¡Empresa no registrada o no permitida para el usuario, verifique!</translation>
    </message>
    <message>
        <source>A conta %1 não é do último nível !</source>
        <translation>¡La cuenta %1 no es del último nivel!</translation>
    </message>
    <message>
        <source>O Campo &quot;%1&quot; não pode ficar em branco.</source>
        <translation>El campo &quot;%1&quot; no puede quedar en blanco.</translation>
    </message>
    <message>
        <source>Código Baixa de Devolução Integral Inválido !</source>
        <translation>¡Código de baja por devolución total inválido!</translation>
    </message>
    <message>
        <source>O campo %1 (%2) não poderá estar selecionado para o %3 1 e %3 2 ao mesmo tempo!</source>
        <translation>¡El campo %1 (%2) no puede estar seleccionado para %3 1 y %3 2 al mismo tiempo!</translation>
    </message>
    <message>
        <source>O campo Separador Sufixo (Contas a Receber) não pode ser vazio! Desejá que esse campo seja preenchido com o padrão &apos;-&apos;?</source>
        <translation>¡El campo Separador de sufijo (Cuentas por cobrar) no puede quedar vacío! ¿Desea completarlo con el valor predeterminado &apos;-&apos;?</translation>
    </message>
    <message>
        <source>O campo Formato Sufixo (Contas a Receber) não pode ser vazio! Desejá que esse campo seja preenchido com o padrão &apos;999&apos;?</source>
        <translation>¡El campo Formato de sufijo (Cuentas por cobrar) no puede quedar vacío! ¿Desea completarlo con el valor predeterminado &apos;999&apos;?</translation>
    </message>
    <message>
        <source>O formato informado para o Sufixo das Parcelas não é válido! Favor corrigir para continuar! </source>
        <translation>¡El formato informado para el sufijo de las cuotas no es válido! Corríjalo para continuar. </translation>
    </message>
    <message>
        <source>ATENÇÃO! Auto Texto Quando Reprovado não informado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Texto automático al rechazar no informado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Auto Texto Quando Reprovado não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Texto automático al rechazar no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Tipo Baixa Conversão não encontrado! </source>
        <translation>¡Tipo de baja de conversión no encontrado! </translation>
    </message>
    <message>
        <source>O Tipo Baixa Conversão precisa estar configurado para operações no &quot;Contas a Receber&quot;! Por favor, verifique! </source>
        <translation>¡El tipo de baja de conversión debe estar configurado para operaciones en &quot;Cuentas por cobrar&quot;! Por favor, verifique. </translation>
    </message>
    <message>
        <source>O Tipo Baixa Conversão precisa ser do Tipo Conversão! Por favor, verifique! </source>
        <translation>¡El tipo de baja de conversión debe ser del tipo Conversión! Por favor, verifique. </translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a quantidade de dias do Prazo de avaliação do crédito.</source>
        <translation>¡Atención! Es necesario informar la cantidad de días del plazo de evaluación del crédito.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Ocorrência Pagar referênte ao controle de vencimento em dias fixos.</source>
        <translation>¡Atención! Es obligatorio informar la ocurrencia por pagar del control de vencimiento en días fijos.</translation>
    </message>
    <message>
        <source>Atenção! Ocorrência Pagar do controle de vencimento em dias fixos não localizado. Por favor verifique.</source>
        <translation>¡Atención! Ocurrencia por pagar del control de vencimiento en días fijos no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar os Dias Fixos Vencimento. Por favor verifique.</source>
        <translation>¡Atención! Es obligatorio informar los días fijos de vencimiento. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Código Instrução de Retirada no Banco não foi informado.
Por favor verifique.</source>
        <translation>¡ATENCIÓN! No se informó el código de instrucción de retiro del banco.
Por favor, verifique.</translation>
    </message>
    <message>
        <source>A instrução de retirada do banco aqui informada não é a mesma informada nos Parametros de Venda para Cancelamento de Nota 
%1 - %2.
Confirmar a operação?</source>
        <translation>La instrucción de retiro del banco informada aquí no es la misma de los parámetros de venta para cancelación de nota 
%1 - %2.
¿Confirmar la operación?</translation>
    </message>
    <message>
        <source>Erro: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Permite Modificar:</source>
        <translation>Permite modificar:</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
</context>
<context>
    <name>siLang_F_ParametroFinanceiroDetalheEmpenho</name>
    <message>
        <source>Detalhes Empenho</source>
        <translation>Detalles del compromiso</translation>
    </message>
    <message>
        <source>Dias Minimo para Vencimento</source>
        <translation>Días mínimos para el vencimiento</translation>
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
    <message>
        <source>Descricao</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Número Conta</source>
        <translation>Número de cuenta</translation>
    </message>
    <message>
        <source>Codigo</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Objeto de costo</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto de costo</translation>
    </message>
    <message>
        <source>D/C</source>
        <translation>D/C</translation>
    </message>
    <message>
        <source>Assunto</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Inativo</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
    <message>
        <source>Gerar Estorno Comissão</source>
        <translation>Generar reversión de comisión</translation>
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
    <message>
        <source>Total:%1</source>
        <translation>Total:%1</translation>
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
    <message>
        <source>%1...  %2 de %3</source>
        <translation>%1...  %2 de %3</translation>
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
    <message>
        <source>E&amp;xportar...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Arquivo CSV (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Planilha XLSX (*.xlsx)</source>
        <translation>Hoja de cálculo XLSX (*.xlsx)</translation>
    </message>
    <message>
        <source>Informe um arquivo .csv ou .xlsx: %1</source>
        <translation>Indique un archivo .csv o .xlsx: %1</translation>
    </message>
    <message>
        <source>Não foi possível gerar a planilha: %1</source>
        <translation>No se pudo generar la hoja de cálculo: %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No se pudo grabar el archivo &quot;%1&quot;: %2</translation>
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
        <translation>Automático</translation>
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
        <source>Débito</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Frete Compra</source>
        <translation>Flete de compra</translation>
    </message>
    <message>
        <source>Frete Venda</source>
        <translation>Flete de venta</translation>
    </message>
    <message>
        <source>Comissão Compra</source>
        <translation>Comisión de compra</translation>
    </message>
    <message>
        <source>Comissão Venda</source>
        <translation>Comisión de venta</translation>
    </message>
    <message>
        <source>%1 a Último Dia Mês</source>
        <translation>%1 al último día del mes</translation>
    </message>
    <message>
        <source>%1/Mês Atual</source>
        <translation>%1/mes actual</translation>
    </message>
    <message>
        <source>%1/Próximo Mês</source>
        <translation>%1/mes siguiente</translation>
    </message>
</context>
</TS>
